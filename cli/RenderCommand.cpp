// render: the picture of an analysis as a PNG, a plot scene laid out at the
// picture's size and drawn by the same routine that paints the screen, with the
// default display settings. No widget is made.

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "settings/DisplaySettings.h"
#include "cli/CCliArgs.h"
#include "cli/CFileDescriptorDevice.h"
#include "cli/CliCommands.h"
#include "compare/CCompareScene.h"
#include "document/CSafeFileWriter.h"
#include "document/CTessaraDoc.h"
#include "plot/CPlotScene.h"

namespace {

constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 600;
constexpr int kMinSide = 16;
constexpr int kMaxSide = 16384;

// "WxH" with both sides in range.
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  long values[2];
  const std::string parts[2] = {text.substr(0, x), text.substr(x + 1)};
  for (int i = 0; i < 2; ++i) {
    if (parts[i].find_first_not_of("0123456789") != std::string::npos || parts[i].size() > 6) return false;
    values[i] = std::strtol(parts[i].c_str(), nullptr, 10);
    if (values[i] < kMinSide || values[i] > kMaxSide) return false;
  }
  width = static_cast<int>(values[0]);
  height = static_cast<int>(values[1]);
  return true;
}

// The settings index of an envelope point count; -1 for a count not offered.
int PointIndex(long points) {
  static const long kCounts[] = {10, 20, 50, 100, 200, 500};
  for (int i = 0; i < 6; ++i)
    if (kCounts[i] == points) return i;
  return -1;
}

// Qt's notes about the environment (no runtime directory and the like) are not the
// command's business; its own failures are reported with status 1.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "quarzel-cli: %s\n", qPrintable(message));
}

// A GUI application (for the fonts) on the offscreen platform unless the caller
// chose one: the picture never needs a display and must not depend on one.
std::unique_ptr<QGuiApplication> MakeApplication() {
  if (QCoreApplication::instance()) return nullptr;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(QuietQtMessages);
  static int argc = 1;
  static char name[] = "quarzel-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

// The analyses of the files to compare, named by their file names; false with
// the message of the first file that cannot be read.
bool LoadComparedAnalyses(const std::vector<std::string>& paths, std::vector<ComparedAnalysis>& analyses,
                          std::string& error) {
  for (const std::string& path : paths) {
    auto doc = std::make_shared<CTessaraDoc>();
    std::string reason;
    if (!doc->Load(path, reason)) {
      error = "cannot open " + path + ": " + reason;
      return false;
    }
    const std::size_t slash = path.find_last_of('/');
    analyses.push_back({doc, QString::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1))});
  }
  return true;
}

// Writes the picture as PNG into the open file `fd`, with the system's reason
// when a write fails.
bool WritePng(const QImage& image, int fd, std::string& reason) {
  CFileDescriptorDevice file(fd);
  QImageWriter writer(&file, "png");
  if (writer.write(image)) return true;
  reason = (file.SystemError() != 0 ? file.errorString() : writer.errorString()).toStdString();
  return false;
}

}  // namespace

int RunRender(const CliWords& words) {
  CCliArgs args;
  std::string error;
  if (!args.Parse(words, {"out", "size", "plot", "points"}, {"mc", "mogi", "grayscale", "compare"}, error))
    return UsageError(error);
  const bool compare = args.Has("compare");
  if (compare && (args.Has("plot") || args.Has("mc") || args.Has("mogi")))
    return UsageError("--compare draws both plots of every file; --plot, --mc and --mogi do not apply");
  if (compare ? args.Positional().empty() : args.Positional().size() != 1)
    return UsageError(compare ? "expected the document files to compare" : "expected one document file");
  if (!args.Has("out") || args.Text("out", "").empty()) return UsageError("--out IMAGE.png is required");

  int width = kDefaultWidth;
  int height = kDefaultHeight;
  if (args.Has("size") && !ParseSize(args.Text("size", ""), width, height))
    return UsageError("--size must be WxH with each side from 16 to 16384 pixels");

  const std::string plot = args.Text("plot", "both");
  if (plot != "principal" && plot != "shear" && plot != "both")
    return UsageError("--plot must be principal, shear or both");

  // Defaults, never the user's stored settings, so a picture depends only on its file.
  DisplaySettings settings;
  if (args.Has("points")) {
    long points = 0;
    if (!args.Integer("points", 1, 1000000, points, error)) return UsageError(error);
    const int index = PointIndex(points);
    if (index < 0) return UsageError("--points must be 10, 20, 50, 100, 200 or 500");
    settings.num_pts_in_plot_index = index;
  }
  if (args.Has("mogi")) settings.show_mogi = 1;
  if (args.Has("grayscale")) settings.grayscale = true;

  std::vector<ComparedAnalysis> compared;
  if (compare && !LoadComparedAnalyses(args.Positional(), compared, error)) return Failure(error);
  CTessaraDoc doc;
  const std::string& path = args.Positional()[0];
  if (!compare && !doc.Load(path, error)) return Failure("cannot open " + path + ": " + error);
  doc.UpdateAllViews(CTessaraDoc::kHintResetAxes);

  const std::unique_ptr<QGuiApplication> app = MakeApplication();
  // The screen's resolution, in whole dots per inch as the view has it, so text
  // has the size the view shows.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpiX = screen ? qRound(screen->logicalDotsPerInchX()) : 96;
  const int dpiY = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpiX / 0.0254));
  image.setDotsPerMeterY(qRound(dpiY / 0.0254));
  image.fill(Qt::white);
  if (compare) {
    CCompareScene scene(&settings);
    scene.SetAnalyses(std::move(compared));
    scene.Layout(QSize(width, height), dpiY);
    QPainter painter(&image);
    scene.Draw(painter);
  } else {
    CPlotScene scene(&doc, &settings);
    scene.Layout(QSize(width, height), dpiY);
    if (plot == "principal") scene.PlotPrincipalOnly();
    else if (plot == "shear") scene.PlotNormalShearOnly();
    if (args.Has("mc")) scene.ToggleMohrCoulomb();
    scene.OnUpdate();
    QPainter painter(&image);
    scene.Draw(painter);
  }

  const std::string out = args.Text("out", "");
  if (!WriteFileWith(out, [&image](int fd, const std::string&, std::string& reason) { return WritePng(image, fd, reason); },
                     error))
    return Failure("cannot write " + out + ": " + error);
  return 0;
}
