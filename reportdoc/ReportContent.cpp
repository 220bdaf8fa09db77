// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportdoc/ReportContent.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "compare/CCompareScene.h"
#include "document/CTessaraDoc.h"
#include "estimates/Citations.h"
#include "estimates/ModulusEstimates.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "plot/CPlotScene.h"
#include "plot/TitleText.h"
#include "report/AxisTitles.h"
#include "report/ReportValues.h"
#include "report/ResultFormats.h"
#include "reportdoc/AnalysisReport.h"
#include "uncertainty/Tornado.h"
#include "uncertaintyui/CEnvelopeBandPlot.h"
#include "uncertaintyui/CHistogramPlot.h"
#include "uncertaintyui/CTornadoPlot.h"

namespace {

// The figures' size in pixels at 96 dots per inch: 160 mm by 96 mm on paper.
const QSize kPlotSize(605, 363);
// This size goes into the ReportFigure and into both CCompareScene layouts in BuildReportDocument,
// the one for the table and the one that draws, so all three must keep to this constant. At 96
// dots per inch, 605 pixels are 605 / 96 * 25.4 = 160 mm, which fits the 170 mm between the PDF's
// 20 mm margins on A4.
const QSize kComparisonSize(605, 500);
const QSize kSmallPlotSize(605, 300);
// The same resolution as kFigureDpi in the writers. If the two differed, scenes would be laid out
// for one resolution and scaled to paper from another.
constexpr double kScreenDpi = 96;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The level does more than set the type size: in the PDF and ODF text each level 2 heading after
// the first begins a page, and the levels nest the PDF's outline.
void Heading(ReportDocument& doc, int level, const QString& text) {
  ReportBlock block;
  block.kind = ReportBlock::kHeading;
  block.level = level;
  block.text = text;
  doc.blocks.push_back(std::move(block));
}

// Leaves the kind at ReportBlock's default, kParagraph, so a change of that default would change
// what this appends.
void Paragraph(ReportDocument& doc, const QString& text) {
  ReportBlock block;
  block.text = text;
  doc.blocks.push_back(std::move(block));
}

// Every writer sets row 0 as the header, so a caller starts `rows` with the header before adding
// any data.
void Table(ReportDocument& doc, std::vector<QStringList> rows) {
  ReportBlock block;
  block.kind = ReportBlock::kTable;
  block.rows = std::move(rows);
  doc.blocks.push_back(std::move(block));
}

// Stores the drawing without running it. The writers call `draw` after BuildReportDocument has
// returned, so a callable has to own or share all it uses; a reference to a local of the section
// that made it would dangle.
void Figure(ReportDocument& doc, const QString& caption, QSize size, std::function<void(QPainter&)> draw) {
  ReportBlock block;
  block.kind = ReportBlock::kFigure;
  block.text = caption;
  block.figure = std::make_shared<ReportFigure>(ReportFigure{size, std::move(draw)});
  doc.blocks.push_back(std::move(block));
}

QString Shown(double value) { return Q(FormatShownInput(value)); }

// The rule that gives sig3max for the application, in words.
QString Sig3maxRule(int application) {
  // Describes the rule only; the number beside it in the report is v.sig3max. Values 0 to 2 have a
  // rule and every other value reads as custom. Under the general rule a sigci of 50 MPa gives
  // 12.5 MPa.
  switch (application) {
    case 0: return QStringLiteral("General: sig3max = sigci / 4");
    case 1: return QStringLiteral("Tunnels: sig3max = 0.47 sigcm (sigcm / (gamma H))^-0.94, H the tunnel depth");
    case 2: return QStringLiteral("Slopes: sig3max = 0.72 sigcm (sigcm / (gamma H))^-0.91, H the slope height");
    default: return QStringLiteral("Custom: sig3max as given");
  }
}

void InputsSection(ReportDocument& doc, const ReportValues& v) {
  Heading(doc, 3, QStringLiteral("Inputs"));
  std::vector<QStringList> rows{{"Input", "Value", "Unit"}};
  rows.push_back({"sigci (intact uniaxial compressive strength)", Shown(v.sigci), Q(v.stressUnit)});
  rows.push_back({"GSI (Geological Strength Index)", Shown(v.GSI), ""});
  rows.push_back({"mi (intact rock constant)", Shown(v.mi), ""});
  rows.push_back({"D (disturbance factor)", Shown(v.D), ""});
  rows.push_back({"Application", Q(v.applicationName), ""});
  // An empty heightLabel marks an application with no height to show, so gamma and H are listed
  // together or not at all.
  if (!v.heightLabel.empty()) {
    rows.push_back({"gamma (unit weight)", Shown(v.gamma), Q(v.unitWeightUnit)});
    rows.push_back({Q(v.heightLabel), Shown(v.H), Q(v.lengthUnit)});
  }
  // Listed with the inputs, but under the rules for general, tunnels and slopes it follows from
  // the values above; the paragraph after the table says which rule applies.
  rows.push_back({"sig3max", Q(FormatShownResult(Result::kSig3max, v.sig3max, -1)), Q(v.stressUnit)});
  Table(doc, std::move(rows));
  Paragraph(doc, QStringLiteral("Range of confining stress: ") + Sig3maxRule(v.application) + QStringLiteral("."));
}

// Takes no analysis: the text is fixed and comes out alike in every section. The equations are
// prose that nothing evaluates, so a change to the model's formulas must be made here by hand too.
void MethodSection(ReportDocument& doc) {
  Heading(doc, 3, QStringLiteral("Method"));
  Paragraph(doc, QStringLiteral(
                     "The rock mass is described by the generalised Hoek-Brown criterion, 2002 edition "
                     "(%1; after %2 and %3):")
                     .arg(QString::fromUtf8(kHoekCarranzaTorresCorkum2002.shortName),
                          QString::fromUtf8(kHoekBrown1980.shortName),
                          QString::fromUtf8(kHoekBrown1997.shortName)));
  Paragraph(doc, QStringLiteral("sig1 = sig3 + sigci (mb sig3 / sigci + s)^a"));
  // For GSI = 50, mi = 10 and D = 0 these give mb = 10 exp(-50 / 28) = 1.677, s = exp(-50 / 9) =
  // 0.00387 and a = 0.506. At GSI = 100 the first two reduce to mb = mi and s = 1, the intact
  // rock.
  Paragraph(doc, QStringLiteral("mb = mi exp((GSI - 100) / (28 - 14 D)),  s = exp((GSI - 100) / (9 - 3 D)),  "
                                "a = 1/2 + (exp(-GSI / 15) - exp(-20 / 3)) / 6"));
  Paragraph(doc, QStringLiteral("sigt = -s sigci / mb,  sigc = sigci s^a,  sigcm = sigci (mb + 4 s - a (mb - 8 s)) "
                                "(mb / 4 + s)^(a - 1) / (2 (1 + a) (2 + a))"));
  // The two forms meet at sigci = 100 MPa, where the square root is 1. Below that, sigci = 25 MPa
  // with D = 0 and GSI = 50 gives 0.5 * 10 = 5 GPa.
  Paragraph(doc, QStringLiteral("Em = (1 - D / 2) sqrt(sigci / 100) 10^((GSI - 10) / 40) GPa for sigci <= 100 MPa, "
                                "(1 - D / 2) 10^((GSI - 10) / 40) GPa otherwise"));
  // The %1 near the end is the only place marker. A percent sign followed by a digit, if added to
  // these formulas, would be taken as another marker by arg().
  Paragraph(doc, QStringLiteral(
                     "The equivalent Mohr-Coulomb line is fitted over sigt < sig3 < sig3max: "
                     "phi = asin(6 a mb (s + mb sig3n)^(a - 1) / (2 (1 + a) (2 + a) + 6 a mb (s + mb sig3n)^(a - 1))), "
                     "c = sigci ((1 + 2 a) s + (1 - a) mb sig3n) (s + mb sig3n)^(a - 1) / ((1 + a) (2 + a) "
                     "sqrt(1 + 6 a mb (s + mb sig3n)^(a - 1) / ((1 + a) (2 + a)))), sig3n = sig3max / sigci. "
                     "The envelope in normal and shear stress follows %1.")
                     .arg(QString::fromUtf8(kBalmer1952.shortName)));
}

void ResultsSection(ReportDocument& doc, const ReportValues& v, const DisplaySettings& display) {
  Heading(doc, 3, QStringLiteral("Results"));
  std::vector<QStringList> rows{{"Result", "Value", "Unit"}};
  // Walks the Result enumeration by number, so its values must run from 0 to kResultCount - 1
  // without gaps; a result added inside that range gets its row here with no other change.
  for (int i = 0; i < kResultCount; ++i) {
    const Result r = static_cast<Result>(i);
    rows.push_back({QString::fromUtf8(ResultName(r)),
                    Q(FormatShownResult(r, ResultValue(v, r), display.num_decimal_places)),
                    Q(ResultUnit(r, v.stressUnit))});
  }
  Table(doc, std::move(rows));
}

// A plot of the analysis as the view draws it: principal or normal-shear alone.
void PlotFigure(ReportDocument& doc, const std::shared_ptr<CTessaraDoc>& analysis,
                const std::shared_ptr<DisplaySettings>& display, bool principal, const QString& caption) {
  // The captured shared pointers keep the analysis and the display settings alive until a writer
  // draws. Each call builds a new scene and takes it through layout, choice of plot, update and
  // drawing, so nothing carries over from one drawing to the next.
  Figure(doc, caption, kPlotSize, [analysis, display, principal](QPainter& painter) {
    CPlotScene scene(analysis.get(), display.get());
    scene.Layout(kPlotSize, kScreenDpi);
    if (principal) scene.PlotPrincipalOnly();
    else scene.PlotNormalShearOnly();
    scene.OnUpdate(UpdateHint::ResetAxes);
    scene.Draw(painter);
  });
}

void LabSection(ReportDocument& doc, const CHoekBrownModel& model, const ReportValues& v) {
  // Leaves before the heading, so an analysis without tests has no empty section.
  if (model.GetLabCount() == 0) return;
  Heading(doc, 3, QStringLiteral("Laboratory tests"));
  std::vector<QStringList> rows{{"Test", "sig3 (" + Q(v.stressUnit) + ")", "sig1 (" + Q(v.stressUnit) + ")"}};
  for (int i = 0; i < model.GetLabCount(); ++i)
    rows.push_back({QString::number(i + 1), Q(FormatC("%g", model.LabSig3()[i])), Q(FormatC("%g", model.LabSig1()[i]))});
  Table(doc, std::move(rows));
  // The fit works on the tests alone and does not touch the analysis's own mi and sigci. When it
  // fails, the section says so in a sentence and the report goes on.
  double mi = 0, sigci = 0;
  if (model.FitLabData(mi, sigci))
    Paragraph(doc, QStringLiteral("Fit of the intact rock (s = 1, a = 0.5) to the tests: mi = %1, sigci = %2 %3.")
                       .arg(Q(FormatC("%.4g", mi)), Q(FormatC("%.4g", sigci)), Q(v.stressUnit)));
  else
    Paragraph(doc, QStringLiteral("The tests cannot be fitted (too few, or one confining stress only)."));
  // Fit statistics (the tests left out, R², the standard errors, the fit
  // chart with its band) go here once the lab fit gives them.
}

// A refusal by the estimator becomes a paragraph of this section and does not fail the report,
// unlike a refused uncertainty run. The source is then not cited either, because no estimate from
// it is shown.
void ModulusSection(ReportDocument& doc, const CHoekBrownModel& model, std::vector<Citation>& cited) {
  Heading(doc, 3, QStringLiteral("Modulus estimates"));
  ModulusEstimates estimates;
  std::string error;
  if (!EstimateRockMassModulus(model, IntactModulusChoice::None(), estimates, error)) {
    Paragraph(doc, Q(error));
    return;
  }
  std::vector<QStringList> rows{{"Estimate", "Value", "Unit", "Formula", "Source"}};
  for (const ModulusEstimate* e :
       {&estimates.program, &estimates.simplified, &estimates.intactModulus, &estimates.generalised})
    if (e->available)
      rows.push_back({QString::fromUtf8(e->name), Q(FormatShownResult(Result::kEm, e->value, -1)),
                      Q(estimates.stressUnit), QString::fromUtf8(e->formula.c_str()),
                      QString::fromUtf8(e->source.c_str())});
  Table(doc, std::move(rows));
  // Added once for each analysis that gets here; BuildReportDocument drops the repeats when it
  // writes the references.
  cited.push_back(kHoekDiederichs2006);
}

// A distribution as the report lists it: its kind and parameters.
QString DistributionShown(const InputDistribution& d) {
  switch (d.kind) {
    case DistributionKind::kFixed: return QStringLiteral("fixed");
    case DistributionKind::kNormal: return Q(FormatC("normal, mean %g, sd %g", d.mean, d.sd));
    case DistributionKind::kTruncatedNormal:
      return Q(FormatC("truncated normal, mean %g, sd %g, %g to %g", d.mean, d.sd, d.minimum, d.maximum));
    case DistributionKind::kLognormal: return Q(FormatC("lognormal, mean %g, sd %g", d.mean, d.sd));
    case DistributionKind::kUniform: return Q(FormatC("uniform, %g to %g", d.minimum, d.maximum));
    case DistributionKind::kTriangular:
      return Q(FormatC("triangular, %g, mode %g, %g", d.minimum, d.mode, d.maximum));
  }
  // Reached only when the kind is none of the enumerators above; the table then shows an empty
  // cell.
  return QString();
}

// Reports failure through `error` alone: the caller takes an empty string as success. Blocks added
// before a failure stay in `doc`, which does no harm because BuildReportDocument then returns
// false.
void UncertaintySection(ReportDocument& doc, const std::shared_ptr<CTessaraDoc>& analysis,
                        const UncertaintySettings& given, const ReportValues& v, std::string& error) {
  Heading(doc, 3, QStringLiteral("Uncertainty"));
  UncertaintySettings settings = given;
  // The band figure below draws result->band, so a request for 0 points is raised to 50 here. The
  // change is made on a copy and the caller's settings stay as given.
  if (settings.bandPoints == 0) settings.bandPoints = 50;
  // One thread: the numbers are the same on any count, and the report's time
  // stays predictable beside other work.
  settings.threads = 1;
  // Shared because the histogram and the band are drawn from it long after this function has
  // returned.
  auto result = std::make_shared<UncertaintyResult>();
  if (RunUncertainty(analysis->model(), settings, *result, error) != RunStatus::kDone) {
    // A run can end other than kDone without giving a reason. The text is filled in because an
    // empty error would pass for success in the caller.
    if (error.empty()) error = "the uncertainty run did not finish";
    return;
  }
  Paragraph(doc, QStringLiteral("%1 samples (%2), seed %3.")
                     .arg(settings.samples)
                     .arg(settings.method == SamplingMethod::kMonteCarlo ? "Monte Carlo" : "Latin hypercube")
                     .arg(QString::number(static_cast<qulonglong>(settings.seed))));
  std::vector<QStringList> inputs{{"Input", "Distribution"}};
  for (int i = 0; i < kInputCount; ++i)
    inputs.push_back({QString::fromUtf8(kInputNames[i]), DistributionShown(settings.inputs[i])});
  Table(doc, std::move(inputs));
  std::vector<QStringList> rows{{"Result", "Analysis", "Mean", "SD", "5 %", "50 %", "95 %", "Unit"}};
  for (int o = 0; o < kOutputCount; ++o) {
    const Result r = ResultOf(static_cast<UncertainOutput>(o));
    const Summary& s = result->summaries[o];
    // The standard deviation and the percentiles go through the same format as the result itself,
    // so one row reads in one unit and style.
    const auto f = [r](double x) { return Q(FormatShownResult(r, x, -1)); };
    rows.push_back({QString::fromUtf8(ResultName(r)), f(result->analysis[o]), f(s.mean), f(s.sd), f(s.p5), f(s.p50),
                    f(s.p95), Q(ResultUnit(r, v.stressUnit))});
  }
  Table(doc, std::move(rows));
  const std::size_t samples = static_cast<std::size_t>(settings.samples);
  const std::string unit = v.stressUnit;
  Figure(doc, QStringLiteral("Histogram of sigcm"), kSmallPlotSize, [result, samples, unit](QPainter& painter) {
    CHistogramPlot plot;
    plot.SetOutput(result->summaries[kOutputSigcm], result->analysis[kOutputSigcm], samples,
                   QStringLiteral("sigcm"), Q(unit));
    plot.Draw(painter, QRect(QPoint(0, 0), kSmallPlotSize));
  });
  // Taken now and captured by value, so drawing the band needs neither the model nor the analysis.
  const AxisTitles titles = AxisTitlesOf(analysis->model());
  Figure(doc, QStringLiteral("Envelope band (5 % to 95 %)"), kPlotSize, [result, titles](QPainter& painter) {
    CEnvelopeBandPlot plot;
    plot.SetBand(result->band, Q(titles.principalX), Q(titles.principalY), Q(titles.shearX), Q(titles.shearY));
    plot.Draw(painter, QRect(QPoint(0, 0), kPlotSize));
  });
  TornadoChart tornado;
  // An error string of its own: a tornado that cannot be computed only leaves its figure out,
  // while writing into `error` would make the caller fail the whole report.
  std::string tornadoError;
  if (ComputeTornado(analysis->model(), settings.inputs, kOutputSigcm, tornado, tornadoError)) {
    // Computed once here and copied into the drawing, so it is not worked out again each time the
    // figure is drawn.
    const auto correlations = RankCorrelations(*result, kOutputSigcm);
    Figure(doc, QStringLiteral("Tornado of sigcm"), kSmallPlotSize,
           [tornado, correlations, unit](QPainter& painter) {
             CTornadoPlot plot;
             plot.SetTornado(tornado, correlations, QStringLiteral("sigcm"), Q(unit), unit);
             plot.Draw(painter, QRect(QPoint(0, 0), kSmallPlotSize));
           });
  }
}

// A title "North slope" with the file "north.qzl" gives "North slope (north.qzl)". Without a title
// the file stands alone, and without a file, or with one equal to the title, the title does.
QString SectionName(const ReportAnalysis& analysis) {
  const QString title = TitleText(analysis.document->title());
  if (title.isEmpty()) return analysis.file;
  return analysis.file.isEmpty() || analysis.file == title ? title : title + QStringLiteral(" (") + analysis.file + QStringLiteral(")");
}

}  // namespace

bool BuildReportDocument(const ReportRequest& request, ReportDocument& doc, std::string& error) {
  if (request.analyses.empty()) {
    error = "no analysis to report";
    return false;
  }
  // Checked for every analysis before anything else, because the code below dereferences the
  // documents without looking again.
  for (const ReportAnalysis& a : request.analyses)
    if (!a.document) {
      error = "no analysis to report";
      return false;
    }
  // One copy shared by all the figures, so they can still be drawn when the request is gone and
  // they all use the same settings.
  const auto display = std::make_shared<DisplaySettings>(request.display);
  // The title falls back in steps: the request's, then the first analysis's, then a fixed text. It
  // is never empty, so the level 1 heading and the files' metadata always have words.
  doc.title = request.title.isEmpty() ? TitleText(request.analyses[0].document->title()) : request.title;
  if (doc.title.isEmpty()) doc.title = QStringLiteral("Rock mass strength report");

  // The title block.
  Heading(doc, 1, doc.title);
  if (!request.settings.logo.isNull()) {
    ReportBlock logo;
    logo.kind = ReportBlock::kImage;
    logo.image = request.settings.logo;
    doc.blocks.push_back(std::move(logo));
  }
  // The empty first row takes the header's place. Without it the writers would set the "File" row
  // as the header, in bold.
  std::vector<QStringList> about{{"", ""}};
  QStringList files;
  for (const ReportAnalysis& a : request.analyses) files << a.file;
  about.push_back({request.analyses.size() == 1 ? "File" : "Files", files.join(QStringLiteral(", "))});
  if (request.date) about.push_back({"Date", ReportDate()});
  if (!request.settings.author.isEmpty()) about.push_back({"Author", request.settings.author});
  if (!request.settings.company.isEmpty()) about.push_back({"Company", request.settings.company});
  if (!request.settings.projectNumber.isEmpty()) about.push_back({"Project number", request.settings.projectNumber});
  Table(doc, std::move(about));

  // Holds one entry per analysis at the same index. All are gathered and checked before any
  // section is built, so one result that is not finite refuses the whole report before the
  // uncertainty runs start.
  std::vector<ReportValues> values(request.analyses.size());
  for (std::size_t i = 0; i < request.analyses.size(); ++i) {
    const CHoekBrownModel& model = request.analyses[i].document->model();
    if (!GatherReportValues(model, display->PointCount(), values[i]) || !NonFiniteValues(values[i]).empty()) {
      error = request.analyses[i].file.toStdString() + ": the analysis has results that are not finite";
      return false;
    }
  }

  std::vector<Citation> cited{kHoekCarranzaTorresCorkum2002, kHoekBrown1980,
                                       kHoekBrown1997, kBalmer1952};
  if (request.analyses.size() > 1) {
    Heading(doc, 2, QStringLiteral("Comparison"));
    std::vector<ComparedAnalysis> compared;
    for (const ReportAnalysis& a : request.analyses) compared.push_back({a.document, a.file});
    // This scene only supplies the table's header and cells. The figure builds its own when drawn,
    // from the captured list, whose shared documents stay alive with it.
    auto scene = std::make_shared<CCompareScene>(display.get());
    scene->SetAnalyses(compared);
    scene->Layout(kComparisonSize, kScreenDpi);
    std::vector<QStringList> rows{scene->TableHeader()};
    for (const CCompareScene::Row& row : scene->Rows()) rows.push_back(scene->TableCells(row));
    Table(doc, std::move(rows));
    Figure(doc, QStringLiteral("The analyses compared"), kComparisonSize, [compared, display](QPainter& painter) {
      CCompareScene figure(display.get());
      figure.SetAnalyses(compared);
      figure.Layout(kComparisonSize, kScreenDpi);
      figure.Draw(painter);
    });
  }

  for (std::size_t i = 0; i < request.analyses.size(); ++i) {
    const ReportAnalysis& a = request.analyses[i];
    const ReportValues& v = values[i];
    Heading(doc, 2, SectionName(a));
    InputsSection(doc, v);
    MethodSection(doc);
    ResultsSection(doc, v, *display);
    Heading(doc, 3, QStringLiteral("Plots"));
    PlotFigure(doc, a.document, display, true, QStringLiteral("Principal stresses"));
    PlotFigure(doc, a.document, display, false, QStringLiteral("Normal and shear stresses"));
    LabSection(doc, a.document->model(), v);
    if (request.modulus) ModulusSection(doc, a.document->model(), cited);
    // Needs both the request's flag and settings for this analysis; one without settings is passed
    // over without an error.
    if (request.uncertainty && a.uncertainty) {
      UncertaintySection(doc, a.document, *a.uncertainty, v, error);
      if (!error.empty()) {
        error = a.file.toStdString() + ": " + error;
        return false;
      }
    }
  }

  Heading(doc, 2, QStringLiteral("References"));
  // Repeats are found by the full reference text and the rest sorted by it, so the list does not
  // depend on the order in which sections cited their sources.
  std::vector<std::string> seen;
  for (const Citation& c : cited) {
    if (std::find(seen.begin(), seen.end(), std::string(c.reference)) != seen.end()) continue;
    seen.emplace_back(c.reference);
  }
  std::sort(seen.begin(), seen.end());
  for (const std::string& reference : seen) Paragraph(doc, QString::fromStdString(reference));
  return true;
}
