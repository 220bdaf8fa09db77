// render: the picture of an analysis as a PNG, a plot scene laid out at the
// picture's size and drawn by the same routine that paints the screen, with the
// default display settings. No widget is made.

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QScreen>

#include <cstdlib>
#include <memory>
#include <string>

#include "settings/DisplaySettings.h"
#include "cli/CCliArgs.h"
#include "cli/CliGuiApplication.h"
#include "cli/CFileDescriptorDevice.h"
#include "cli/CliCommands.h"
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
  if (!args.Parse(words, {"out", "size", "plot", "points"}, {"mc", "mogi", "grayscale"}, error))
    return UsageError(error);
  if (args.Positional().size() != 1) return UsageError("expected one document file");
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

  CTessaraDoc doc;
  const std::string& path = args.Positional()[0];
  if (!doc.Load(path, error)) return Failure("cannot open " + path + ": " + error);
  doc.UpdateAllViews(CTessaraDoc::kHintResetAxes);

  const std::unique_ptr<QGuiApplication> app = MakeGuiApplication();
  // The screen's resolution, in whole dots per inch as the view has it, so text
  // has the size the view shows.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpiX = screen ? qRound(screen->logicalDotsPerInchX()) : 96;
  const int dpiY = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
  CPlotScene scene(&doc, &settings);
  scene.Layout(QSize(width, height), dpiY);
  if (plot == "principal") scene.PlotPrincipalOnly();
  else if (plot == "shear") scene.PlotNormalShearOnly();
  if (args.Has("mc")) scene.ToggleMohrCoulomb();
  scene.OnUpdate();

  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpiX / 0.0254));
  image.setDotsPerMeterY(qRound(dpiY / 0.0254));
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    scene.Draw(painter);
  }

  const std::string out = args.Text("out", "");
  if (!WriteFileWith(out, [&image](int fd, const std::string&, std::string& reason) { return WritePng(image, fd, reason); },
                     error))
    return Failure("cannot write " + out + ": " + error);
  return 0;
}
