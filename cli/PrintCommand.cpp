// SPDX-License-Identifier: GPL-3.0-or-later
// print: the page Print lays out, printed to a PDF file. The paper is the one
// --paper names (any of Page Setup's list), else the one chosen in Page Setup,
// else the locale's (Letter or A4); the margins and orientation those of a
// built-in margin auto-format or of one the user saved, the display settings the
// defaults. No widget is made.

#include <QByteArray>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QSizeF>

#include <memory>
#include <optional>
#include <string>

#include "cli/CCliArgs.h"
#include "cli/CPaperSheet.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "cli/CliGuiApplication.h"
#include "cli/PlotOptions.h"
#include "document/CSafeFileWriter.h"
#include "document/CTessaraDoc.h"
#include "pagesetup/AutoFormats.h"
#include "pagesetup/CAutoFormatStore.h"
#include "pagesetup/CPageSetup.h"
#include "pagesetup/PageSetupLocale.h"
#include "pagesetup/PaperSizes.h"
#include "plot/CPlotScene.h"
#include "plot/TitleText.h"
#include "print/PdfPage.h"
#include "print/PrintPlotPage.h"
#include "settings/CRegistryKey.h"
#include "settings/DisplaySettings.h"

namespace {

// The printer-less setup's resolution, and the screen a view is laid out for.
constexpr int kPdfResolution = 1200;
constexpr int kScreenDpi = 96;
// Any size: the page lays out a scene of its own; the view only holds the state.
const QSize kViewSize(1000, 600);

// The list index of the auto-format named `name`: a built-in one, or the user's
// (as the Page Setup list shows it, compared without regard to case as the
// names of settings keys are); -1 when there is none.
int AutoFormatIndex(const QString& name, const QList<CAutoFormatStore::Entry>& userFormats) {
  for (int i = 0; i < kBuiltInAutoFormatCount; ++i)
    if (name.compare(QLatin1String(kBuiltInAutoFormats[i].name), Qt::CaseInsensitive) == 0) return i;
  for (int pass = 0; pass < 2; ++pass) {
    const Qt::CaseSensitivity cs = pass == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < userFormats.size(); ++i)
      if (userFormats[i].name.compare(name, cs) == 0) return kBuiltInAutoFormatCount + i;
  }
  return -1;
}

}  // namespace

int RunPrint(const CliWords& words) {
  CCliArgs args("print", CommandDescription("print"));
  args.Words("FILE.qzl", "the analysis (- for standard input)");
  args.Value("out", "PAGE.pdf", "the PDF page (- for standard output)");
  args.Value("autoformat", "NAME", "the margin auto-format (default \"Landscape - Default\")");
  args.Value("paper", "SIZE", "the paper: letter, a4, legal, a3 ... (default the one chosen in Page Setup, else the locale's)");
  DeclarePlotOptions(args, false);
  args.Flag("free-axes", "fit each plot's axes to its own data (Equal Axis Scale off)");
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  if (args.Positional().size() != 1) return UsageError("expected one document file");
  if (!args.Has("out") || args.Text("out", "").empty()) return UsageError("--out PAGE.pdf is required");
  if ((status = RefuseOutputOverInputs(args.Text("out", ""), args.Positional(), "analysis file")) >= 0)
    return status;

  const QLocale locale = QLocale::system();
  std::optional<QPageSize::PageSizeId> paper = RememberedPaper(CRegistryKey());
  if (!paper) paper = LocalePaperSize(locale);
  if (args.Has("paper")) {
    const std::string name = args.Text("paper", "");
    paper = PaperForKey(QString::fromStdString(name));
    if (!paper) return UsageError("no paper size is named \"" + name + "\" (letter, a4, legal, a3 ... as Page Setup lists them)");
  }

  PlotOptions plot;
  if (!ReadPlotOptions(args, plot, error)) return UsageError(error);

  const CAutoFormatStore formats;
  const QList<CAutoFormatStore::Entry> userFormats = formats.List();
  const std::string formatName = args.Text("autoformat", kBuiltInAutoFormats[0].name);
  const int format = AutoFormatIndex(QString::fromStdString(formatName), userFormats);
  if (format < 0) return UsageError("no auto-format is named \"" + formatName + "\"");

  CTessaraDoc doc;
  const std::string& path = args.Positional()[0];
  if ((status = LoadAnalysis(path, doc)) >= 0) return status;

  // The page layout as Page Setup leaves it after choosing the format.
  const QSizeF upright = PaperInches(QPageSize(*paper));
  CPaperSheet sheet(upright.width(), upright.height());
  CPageSetup setup(&sheet, DefaultPageLayout(locale));
  setup.Layout().autoFormat = format;
  setup.ApplyPageLayout(setup.Layout(), [&formats, &userFormats](int index) -> std::optional<UserAutoFormat> {
    const int position = index - kBuiltInAutoFormatCount;
    if (position < 0 || position >= userFormats.size()) return std::nullopt;
    return formats.Read(userFormats[position].key);
  });

  const std::unique_ptr<QGuiApplication> app = MakeGuiApplication();
  DisplaySettings settings;
  if (args.Has("free-axes")) settings.equal_axis_scale = 0;
  CPlotScene view(&doc, &settings);
  view.Layout(kViewSize, kScreenDpi);
  if (!plot.shear) view.PlotPrincipalOnly();
  else if (!plot.principal) view.PlotNormalShearOnly();
  if (plot.mohrCoulomb) view.ToggleMohrCoulomb();
  view.OnUpdate(UpdateHint::ResetAxes);

  const QPageLayout page(QPageSize(*paper), sheet.Landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                         QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
  // The PDF's title, shown as a project title is (no file is named by it).
  const std::string shown = ShownName(path);
  const std::size_t slash = shown.find_last_of('/');
  const QString title = TitleText(slash == std::string::npos ? shown : shown.substr(slash + 1));
  bool painted = false;
  const QByteArray pdf = PdfPage(page, kPdfResolution, title, [&](QPainter& painter) {
    painted = !PrintPlotPage(painter, view, setup.Layout(), kScreenDpi, kScreenDpi).IsEmpty();
  });
  if (pdf.isEmpty()) return Failure("cannot make the PDF page");
  if (!painted) return Failure("the margins leave no room on the page");

  const std::string out = args.Text("out", "");
  status = WriteOutput(out, pdf.toStdString());
  return status >= 0 ? status : 0;
}
