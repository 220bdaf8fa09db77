#pragma once
// The stress samplers of one plot view: a vertical sample line on each chart with a
// readout of the envelope where the line crosses it, dragged along the minor
// principal stress (principal chart) or the normal stress (normal-shear chart), the
// line on the other chart following to the matching state of stress. In the
// instantaneous mode a tangent Mohr-Coulomb line and its c and phi are shown too.
//
// The sampler draws nothing itself: it writes the overlay layer and one text area
// of each chart. Positions are pixels of the coordinate system the charts are laid
// out in (the view's). Mouse moves are stored and processed once per paint.
#include "plot/PlotFlags.h"

#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

class CChart2D;
class CHoekBrownModel;
class DisplaySettings;

class CStressSampler {
 public:
  enum class Which { Principal, Shear };

  CStressSampler(CChart2D& principal, CChart2D& shear, const PlotFlags& flags, const CHoekBrownModel& model,
                 const DisplaySettings& settings);

  // Takes over other's mode, samples, drag and readout ids; for a sampler
  // whose charts are copies of other's charts.
  void CopyStateFrom(const CStressSampler& other);

  bool IsOn() const { return on_; }
  bool IsInstantaneous() const { return instantaneous_; }
  bool IsDragging() const { return dragging_; }
  bool HasPendingMove() const { return movePending_; }
  double PrincipalSample() const { return principalSample_; }
  double ShearSample() const { return shearSample_; }
  // Cohesion and friction angle (radians) of the last tangent line; a cohesion of
  // the largest double marks a friction angle of 90 degrees.
  double InstCohesion() const { return instC_; }
  double InstPhi() const { return instPhi_; }
  // The readout lines now shown on a chart (empty when off).
  QStringList ReadoutLines(Which which) const;
  // Where a chart's readout is drawn; empty when it is not.
  std::optional<QRectF> ReadoutBounds(Which which) const;
  // What the readouts keep clear of (the icons, the title and the box), in the
  // charts' pixel coordinates.
  void SetKeepOut(const std::vector<QRectF>& rects);

  // Check marks of the two commands.
  bool StressSamplerChecked() const { return on_ && !instantaneous_; }
  bool InstantaneousSamplerChecked() const { return instantaneous_; }

  // The two commands: each starts its mode, switches from the other mode, or ends
  // its own running mode.
  void StressSamplerCommand();
  void InstantaneousSamplerCommand();
  void SwitchOn();
  void SwitchOff();

  // Left button down: true when it landed in a shown plot area and a drag begins.
  bool Press(const QPointF& pos);
  // A move with the button held: stored until the next paint.
  void SetPendingMove(const QPointF& pos);
  // Processes the stored move, if any (called at the start of each paint).
  void ProcessPendingMove();
  // Button up or a move seen without the button: the drag ends. A move stored
  // before is still worked out at the next paint.
  void EndDrag();

  // After a chart has been plotted: the sample re-clamped into the new data range
  // and the line, tangent and readout renewed.
  void Refresh(Which which);

 private:
  CChart2D& Chart(Which which) { return which == Which::Principal ? principal_ : shear_; }
  bool SampleAt(const QPointF& pos);
  void CreateOverlay(Which which);
  void SetSampleLine(Which which, double x, double top);
  void SetTangentLine(Which which, double x);
  void SetReadout(Which which, double x, double y);
  double ShearAt(double sigN) const;
  int TextAreaId(Which which) const { return which == Which::Principal ? principalText_ : shearText_; }

  CChart2D& principal_;
  CChart2D& shear_;
  const PlotFlags& flags_;
  const CHoekBrownModel& model_;
  const DisplaySettings& settings_;
  int principalText_ = 0;
  int shearText_ = 0;

  bool on_ = false;
  bool instantaneous_ = false;
  bool dragging_ = false;
  bool movePending_ = false;
  QPointF pendingPoint_;
  double principalSample_ = 0.0;
  double shearSample_ = 0.0;
  double instC_ = 0.0;
  double instPhi_ = 0.0;
};
