#pragma once
// The plot view of one analysis: the failure envelopes as major against minor
// principal stress and as shear against normal stress, on one chart or two side by
// side, with the Mohr-Coulomb line and Mogi's line as overlays, the project title,
// the project-data box, the graph icons and the stress samplers.
//
// The view owns its two charts and all plot state; it reads the document's model
// and update hint and the user's display settings, and never writes either. One
// drawing routine, Draw(), serves the screen, image export and print.
#include "plot/CPlotScaling.h"
#include "plot/CStressSampler.h"
#include "plot/PlotExtents.h"
#include "plot/PlotFlags.h"
#include "plot/chart/CChart2D.h"

#include <QWidget>

#include <string>

class CTessaraDoc;
class DisplaySettings;

class CTessaraView : public QWidget {
  Q_OBJECT

 public:
  // Which charts ApplyChartFonts renews.
  enum ChartSelection { kPrincipalChart = 1, kShearChart = 2, kBothCharts = 3 };

  // doc and settings must outlive the view.
  CTessaraView(CTessaraDoc* doc, DisplaySettings* settings, QWidget* parent = nullptr);
  ~CTessaraView() override;

  CTessaraDoc* document() const { return m_doc; }

  // Replots after a change of the document or the settings; whether the axes are
  // recomputed follows document()->updateHint() (1 keep, 2 reset), Lock Axes and
  // the zoom mode.
  void OnUpdate();

  // Draws the whole picture into area of any painter (widget, QImage, printer).
  // The picture is what the view shows at its size; a different area size scales it.
  void Draw(QPainter& painter, const QRect& area);

  // Envelope points: the printing override when set, else from the settings.
  int PlotPointCount() const;
  // Printing uses its own point count; 0 or less removes the override.
  void SetPointCountOverride(int count) { m_pointCountOverride = count; }

  // Copy Data (false): the report text on the clipboard. Excel (true): not built yet.
  void ExportData(bool toExcel);
  // Plain text from Latin-1 bytes; false when there is no clipboard.
  bool CopyTextToClipboard(const std::string& text);

  // --- Commands ------------------------------------------------------------------
  // By id from app/CommandIds.h; false for an id the view does not handle.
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
  void StressSamplerCommand();
  void InstantaneousSamplerCommand();

  // --- Operations other parts use ----------------------------------------------------
  void LayoutCharts();
  // Replots both shown charts with the document's update hint.
  void Replot();
  void ApplyChartFonts(int which);
  void DrawProjectData(QPainter& painter);
  void DrawGraphIcons(QPainter& painter);

  const PlotFlags& Flags() const { return m_flags; }
  bool AxesLocked() const { return m_axesLocked; }
  bool ZoomsToSurface() const { return m_zoomToSurface; }
  double ZoomFactor() const { return m_zoomFactor; }
  const PlotExtents& PrincipalExtents() const { return m_principalExtents; }
  const PlotExtents& ShearExtents() const { return m_shearExtents; }
  const CChart2D& PrincipalChart() const { return m_principal; }
  const CChart2D& ShearChart() const { return m_shear; }
  const CStressSampler& Sampler() const { return m_sampler; }

 signals:
  // A check mark or enabled state of a command may have changed.
  void commandStateChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void EnsureInitialised();
  void Replot(int hint);
  bool AxesReset(int hint) const;
  void PlotPrincipal(int hint);
  void PlotNormalShear(int hint);
  void StyleChart(CChart2D& chart, const QString& xTitle, const QString& yTitle);
  void SetPlotMode(bool principal, bool shear);
  void CommandDone();
  void ReplotAfterCommand();
  void SamplerCommandDone();

  CTessaraDoc* m_doc;
  DisplaySettings* m_settings;
  CChart2D m_principal;
  CChart2D m_shear;
  PlotFlags m_flags;
  bool m_axesLocked = false;
  bool m_zoomToSurface = true;
  double m_zoomFactor = 1.0;
  PlotExtents m_principalExtents;
  PlotExtents m_shearExtents;
  CPlotScaling::Ticks m_principalTicks;
  int m_pointCountOverride = -1;
  bool m_initialised = false;
  CStressSampler m_sampler;
};
