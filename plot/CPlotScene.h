// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of one analysis, for any device: the failure envelopes as major
// against minor principal stress and as shear against normal stress, on one
// chart or two side by side, with the Mohr-Coulomb line and Mogi's line as
// overlays, the project title, the project-data box, the graph icons and the
// stress samplers.
//
// The scene owns its two charts and all plot state (which charts, the overlay,
// zoom and lock, the samplers). It reads the document's model and the user's
// display settings, and writes neither; a change is replotted with the update
// hint the scene is handed. Layout() gives it a size
// in pixels, a resolution and optionally its own envelope point count; Draw()
// paints it at that size into any painter. The plot view shows one scene on the
// screen; an exported picture, the clipboard picture or a printed page lays out
// a scene of its own, so the view on the screen is never touched.
#include "document/UpdateHint.h"
#include "model/CFailureEnvelope.h"
#include "plot/CPlotScaling.h"
#include "plot/CStressSampler.h"
#include "plot/PlotExtents.h"
#include "plot/PlotFlags.h"
#include "chart/CChart2D.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CTessaraDoc;
class DisplaySettings;
class QPainter;

class CPlotScene {
 public:
  // Which charts ApplyChartFonts renews.
  enum ChartSelection { kPrincipalChart = 1, kShearChart = 2, kBothCharts = 3 };

  // doc and settings must outlive the scene.
  CPlotScene(CTessaraDoc* doc, const DisplaySettings* settings);
  CPlotScene(const CPlotScene&) = delete;
  CPlotScene& operator=(const CPlotScene&) = delete;

  CTessaraDoc* document() const { return doc_; }

  // A second scene of the same document and settings that draws exactly what
  // this one shows: its layout, plot mode, overlay, zoom and lock, the axes as
  // they stand, the samplers' lines and readouts. A picture of the view is
  // drawn by such a copy, so the scene on the screen is never touched; a
  // Layout() of the copy at another size fits its axes anew.
  std::unique_ptr<CPlotScene> Clone() const;

  // The picture's size in pixels and its resolution (dots per inch, for the
  // fonts). pointCount > 0 plots that many points per envelope instead of the
  // settings' count (a printed page's finer resolution). Once the scene has
  // been plotted, a new layout plots again with the axes reset, even when they
  // are locked.
  void Layout(const QSize& size, double dpi, int pointCount = -1);
  const QSize& Size() const { return view_.size; }
  double Dpi() const { return view_.dpi; }

  // Replots after a change of the document or the settings; whether the axes are
  // recomputed follows the hint, Lock Axes and the zoom mode.
  void OnUpdate(UpdateHint hint);

  // Paints the whole picture with its top-left corner at the painter's origin.
  void Draw(QPainter& painter);

  // Envelope points: the layout's own count when set, else from the settings.
  int PlotPointCount() const;

  // Told when the picture changed and wants painting again, and when a check
  // mark or enabled state of a command may have changed.
  void SetRepaintRequest(std::function<void()> request) { repaintRequest_ = std::move(request); }
  void SetCommandStateNotice(std::function<void()> notice) { commandStateNotice_ = std::move(notice); }

  // --- Commands ------------------------------------------------------------------
  // By id from commands/CommandIds.h; false for an id the scene does not handle.
  static bool HandlesCommand(int id);
  bool ExecuteCommand(int id);
  bool IsCommandChecked(int id) const;
  bool IsCommandEnabled(int id) const;

  void PlotPrincipalOnly();
  void PlotNormalShearOnly();
  void PlotBoth();
  void ToggleMohrCoulomb();
  void ZoomExtents();
  void ZoomSurface();
  void ZoomIn();
  void ZoomOut();
  void ToggleLockAxes();
  void ToggleZoomBox();
  void StressSamplerCommand();
  void InstantaneousSamplerCommand();
  // The Copy Data report text of the analysis; empty for an unknown application.
  std::string CopyDataText() const;

  // --- The samplers' mouse ---------------------------------------------------------
  // Left button down at pos: true when a sampler is on, the press landed in a
  // shown plot area and a drag begins.
  bool Press(const QPointF& pos);
  // A move with the button held: worked out at the next paint.
  void DragTo(const QPointF& pos);
  // The button came up at pos: the drag ends there.
  void Release(const QPointF& pos);
  // A move without the button: the drag ends (its release went elsewhere).
  void EndDrag();
  bool IsDragging() const { return sampler_.IsDragging(); }

  // --- Zooms with the mouse ----------------------------------------------------------
  // A zoom with the mouse gives the chart it was made on a data window of its own
  // (the other shown chart keeps the range it has as its window), which later axis
  // resets fit instead of the extents, until Zoom Extents or Zoom Surface; Zoom In
  // and Out scale the windows about their centres. With Equal Axis Scale a window
  // is widened to one data unit the same length on both axes. Nothing happens
  // while the axes are locked. Each is true when the axes changed.
  bool MouseZoomAllowed() const { return !view_.axesLocked; }
  // The box dragged from `from` (in a shown chart's plot area) to `to`.
  bool ZoomToBox(const QPointF& from, const QPointF& to);
  // The wheel turned by `notches` (positive: in) with the cursor at `at`.
  bool WheelZoom(const QPointF& at, double notches);
  // The shown chart whose plot area holds pos; null elsewhere.
  const CChart2D* ChartAt(const QPointF& pos) const;
  // Zoom Box mode: a plain left drag zooms to its box, as one with Shift held does.
  bool ZoomBoxMode() const { return view_.zoomBox; }
  bool HasZoomWindow() const { return view_.principalWindow || view_.shearWindow; }

  // --- Operations other parts use ----------------------------------------------------
  void LayoutCharts();
  void ApplyChartFonts(int which);
  void DrawProjectData(QPainter& painter);
  void DrawGraphIcons(QPainter& painter);

  const PlotFlags& Flags() const { return view_.flags; }
  bool AxesLocked() const { return view_.axesLocked; }
  bool ZoomsToSurface() const { return view_.zoomToSurface; }
  double ZoomFactor() const { return view_.zoomFactor; }
  const PlotExtents& PrincipalExtents() const { return view_.principalExtents; }
  const PlotExtents& ShearExtents() const { return view_.shearExtents; }
  const CChart2D& PrincipalChart() const { return view_.principal; }
  const CChart2D& ShearChart() const { return view_.shear; }
  const CStressSampler& Sampler() const { return sampler_; }
  // The text size of the project-data box as a share of the chart font's.
  double BoxScale() const { return view_.boxScale; }

  // What Draw() paints where, in the scene's pixels: the title, the box, each
  // shown chart's axes with their labels and titles, its icon and its readout.
  // An icon and a readout lie on their own chart; nothing else overlaps.
  struct Part {
    QString name;
    QRectF rect;
    const CChart2D* chart = nullptr;  // the chart it belongs to (none: title, box)
    bool onChart = false;             // an icon or readout, drawn on its chart
  };
  std::vector<Part> Parts() const;

 private:
  void EnsureInitialised();
  bool EqualScale() const;
  void LeaveStaleWindows();
  void ScaleWindows(double factor);
  bool ApplyZoomWindow(bool principal, const CPlotScaling::Bounds& window, const std::optional<QPointF>& keepAt);
  void Replot(UpdateHint hint);
  bool AxesReset(UpdateHint hint) const;
  void PlotPrincipal(UpdateHint hint, const std::vector<EnvelopePoint>& points);
  void PlotNormalShear(UpdateHint hint, const std::vector<EnvelopePoint>& points);
  void PlotCharts(UpdateHint hint, const std::vector<EnvelopePoint>& points);
  bool KeepChartsClear(const CChart2D* only = nullptr);
  double FittingBoxScale(bool besideCharts) const;
  void KeepReadoutsClear();
  void StyleChart(CChart2D& chart, const std::string& xTitle, const std::string& yTitle);
  void SetPlotMode(bool principal, bool shear);
  void RequestRepaint();
  void CommandDone();
  void ReplotAfterCommand();

  CTessaraDoc* doc_;
  const DisplaySettings* settings_;
  // Everything the scene shows besides the document and the settings, as one
  // value: a copy of it draws the same picture.
  struct ViewState {
    QSize size;
    double dpi = 96.0;
    CChart2D principal;
    CChart2D shear;
    PlotFlags flags;
    bool axesLocked = false;
    bool zoomToSurface = true;
    double zoomFactor = 1.0;
    PlotExtents principalExtents;
    PlotExtents shearExtents;
    CPlotScaling::Ticks principalTicks;
    int pointCountOverride = -1;
    bool zoomBox = false;
    // The data windows of a zoom with the mouse, and the Equal Axis Scale setting
    // they were made under (a change of it leaves them).
    std::optional<CPlotScaling::Bounds> principalWindow;
    std::optional<CPlotScaling::Bounds> shearWindow;
    bool windowsEqualScale = true;
    double boxScale = 1.0;
    bool initialised = false;
    CStressSampler::State sampler;
  };

  ViewState view_;
  // Works on the charts, flags and sampler state of view_.
  CStressSampler sampler_;
  std::function<void()> repaintRequest_;
  std::function<void()> commandStateNotice_;
};
