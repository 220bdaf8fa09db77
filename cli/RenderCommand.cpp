// SPDX-License-Identifier: GPL-3.0-or-later
// render: the picture of an analysis as a PNG, JPEG, BMP, SVG or PDF file (by
// the output's extension), a plot scene laid out at the picture's size and
// drawn by the same routine that paints the screen, with the default display
// settings. No widget is made. With --compare, the comparison of the files'
// analyses, drawn by the comparison window's routine.

#include <QGuiApplication>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/DisplaySettings.h"
#include "cli/CCliArgs.h"
#include "cli/CliCommands.h"
#include "cli/CliFiles.h"
#include "cli/CliGuiApplication.h"
#include "cli/PlotOptions.h"
#include "cli/RenderPicture.h"
#include "compare/CCompareScene.h"
#include "document/CTessaraDoc.h"
#include "picture/PictureFile.h"
#include "picture/PictureSize.h"
#include "plot/TitleText.h"

namespace {

// "WxH" with both sides in range (the limits of every picture asked for by size).
bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  long values[2];
  const std::string parts[2] = {text.substr(0, x), text.substr(x + 1)};
  for (int i = 0; i < 2; ++i) {
    if (parts[i].find_first_not_of("0123456789") != std::string::npos || parts[i].size() > 6) return false;
    values[i] = std::strtol(parts[i].c_str(), nullptr, 10);
    if (values[i] < kMinPictureSide || values[i] > kMaxAskedPictureSide) return false;
  }
  width = static_cast<int>(values[0]);
  height = static_cast<int>(values[1]);
  return true;
}

// The format --format names, else the one the extension of --out names.
std::optional<PictureFormat> FormatOf(const CCliArgs& args, const std::string& out) {
  if (args.Has("format")) {
    for (const PictureFormatInfo& info : PictureFormats())
      if (args.Text("format", "") == info.suffix) return info.format;
    return std::nullopt;
  }
  // Latin-1 keeps every byte of the name as one character, so the extension
  // is compared as the bytes it is.
  if (IsStdStream(out)) return std::nullopt;
  return PictureFormatOf(QString::fromLatin1(out.data(), static_cast<int>(out.size())));
}

// render --compare: the files' analyses, named by their file names, in one
// comparison picture.
int RenderComparison(const std::vector<std::string>& paths, const DisplaySettings& settings, const QSize& size,
                     const std::string& out, PictureFormat format) {
  std::vector<ComparedAnalysis> analyses;
  for (const std::string& path : paths) {
    auto doc = std::make_shared<CTessaraDoc>();
    const int status = LoadAnalysis(path, *doc);
    if (status >= 0) return status;
    const std::string shown = ShownName(path);
    const std::size_t slash = shown.find_last_of('/');
    // Shown as a title is: a name that is not UTF-8 keeps a character per byte.
    analyses.push_back({doc, TitleText(slash == std::string::npos ? shown : shown.substr(slash + 1))});
  }
  const std::unique_ptr<QGuiApplication> app = MakeGuiApplication();
  const int status = WriteComparisonPicture(std::move(analyses), settings, size, out, format);
  return status >= 0 ? status : 0;
}

}  // namespace

int RunRender(const CliWords& words) {
  CCliArgs args("render", CommandDescription("render"));
  args.Words("FILE.qzl", "the analysis, or with --compare the analyses (- for standard input)");
  args.Value("out", "IMAGE", "the picture file (- for standard output, with --format)");
  args.Value("format", "png|jpg|bmp|svg|pdf", "the picture's format, whatever the name of --out says");
  const std::string sides = PictureSideLimitsText().toStdString();
  args.Value("size", "WxH", "the picture's size, " + sides + " (default 1000x600)");
  DeclarePlotOptions(args, true);
  args.Flag("mogi", "show Mogi's line");
  args.Flag("grayscale", "draw in grey levels");
  args.Flag("free-axes", "fit each plot's axes to its own data (Equal Axis Scale off)");
  args.Flag("lab", "show the laboratory tests on the principal plot (the default)");
  args.Flag("no-lab", "leave the laboratory tests off the principal plot");
  args.Flag("mohr", "show the Mohr circle of each laboratory test on the normal-shear plot");
  args.Flag("compare", "draw every file's analysis in one comparison");
  int status = args.Parse(words);
  if (status >= 0) return status;
  std::string error;
  const bool compare = args.Has("compare");
  if (compare && (args.Has("plot") || args.Has("mc") || args.Has("mogi")))
    return UsageError("--compare draws both plots of every file; --plot, --mc and --mogi do not apply");
  if (compare && (args.Has("lab") || args.Has("no-lab") || args.Has("mohr")))
    return UsageError("--compare draws the envelopes alone; --lab, --no-lab and --mohr do not apply");
  if (args.Has("lab") && args.Has("no-lab")) return UsageError("--lab and --no-lab cannot both be given");
  if (compare ? args.Positional().empty() : args.Positional().size() != 1)
    return UsageError(compare ? "expected the document files to compare" : "expected one document file");
  const std::string out = args.Text("out", "");
  if (out.empty()) return UsageError("--out IMAGE is required");
  const std::optional<PictureFormat> format = FormatOf(args, out);
  if (!format) {
    if (args.Has("format"))
      return UsageError("--format must be png, jpg, bmp, svg or pdf, not \"" + args.Text("format", "") + "\"");
    if (IsStdStream(out)) return UsageError("--out - needs --format png|jpg|bmp|svg|pdf");
    return UsageError("--out must end in .png, .jpg, .bmp, .svg or .pdf, not \"" + out + "\"");
  }

  int width = kDefaultPictureWidth;
  int height = kDefaultPictureHeight;
  if (args.Has("size") && !ParseSize(args.Text("size", ""), width, height))
    return UsageError("--size must be WxH with " + sides);
  const QString tooLarge = PictureSizeRefusal(width, height);
  if (!tooLarge.isEmpty()) return UsageError("--size " + args.Text("size", "") + ": " + tooLarge.toStdString());

  PlotOptions plot;
  if (!ReadPlotOptions(args, plot, error)) return UsageError(error);
  if ((status = RefuseOutputOverInputs(out, args.Positional(), "analysis file")) >= 0) return status;
  // Defaults, never the user's stored settings, so a picture depends only on its file.
  DisplaySettings settings;
  settings.num_pts_in_plot_index = plot.pointIndex;
  if (args.Has("mogi")) settings.show_mogi = 1;
  if (args.Has("grayscale")) settings.grayscale = true;
  if (args.Has("free-axes")) settings.equal_axis_scale = 0;
  if (args.Has("no-lab")) settings.show_lab_data = 0;
  if (args.Has("mohr")) settings.show_mohr_circles = 1;

  if (compare) return RenderComparison(args.Positional(), settings, QSize(width, height), out, *format);
  CTessaraDoc doc;
  if ((status = LoadAnalysis(args.Positional()[0], doc)) >= 0) return status;

  const std::unique_ptr<QGuiApplication> app = MakeGuiApplication();
  status = WriteAnalysisPicture(doc, settings, plot, QSize(width, height), out, *format);
  return status >= 0 ? status : 0;
}
