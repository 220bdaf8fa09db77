// SPDX-License-Identifier: GPL-3.0-or-later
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

  // What the samplers hold besides the charts they write: the ids of their
  // readouts, the mode, the drag, the sample positions and the last tangent. A
  // plain value, kept by the owner of the charts beside them, so that a copy of
  // the charts and of this state is a copy of the samplers.
  struct State {
    int principalText = 0;
    int shearText = 0;
    bool on = false;
    bool instantaneous = false;
    bool dragging = false;
    bool movePending = false;
    QPointF pendingPoint;
    double principalSample = 0.0;
    double shearSample = 0.0;
    double instC = 0.0;
    double instPhi = 0.0;
  };

  // The charts, flags and state must outlive the sampler.
  CStressSampler(CChart2D& principal, CChart2D& shear, const PlotFlags& flags, State& state,
                 const CHoekBrownModel& model, const DisplaySettings& settings);

  bool IsOn() const { return state_.on; }
  bool IsInstantaneous() const { return state_.instantaneous; }
  bool IsDragging() const { return state_.dragging; }
  bool HasPendingMove() const { return state_.movePending; }
  double PrincipalSample() const { return state_.principalSample; }
  double ShearSample() const { return state_.shearSample; }
  // Cohesion and friction angle (radians) of the last tangent line; a cohesion of
  // the largest double marks a friction angle of 90 degrees.
  double InstCohesion() const { return state_.instC; }
  double InstPhi() const { return state_.instPhi; }
  // The readout lines now shown on a chart (empty when off).
  QStringList ReadoutLines(Which which) const;
  // Where a chart's readout is drawn; empty when it is not.
  std::optional<QRectF> ReadoutBounds(Which which) const;
  // What the readouts keep clear of (the icons, the title and the box), in the
  // charts' pixel coordinates.
  void SetKeepOut(const std::vector<QRectF>& rects);

  // Check marks of the two commands.
  bool StressSamplerChecked() const { return state_.on && !state_.instantaneous; }
  bool InstantaneousSamplerChecked() const { return state_.instantaneous; }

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
  int TextAreaId(Which which) const { return which == Which::Principal ? state_.principalText : state_.shearText; }

  CChart2D& principal_;
  CChart2D& shear_;
  const PlotFlags& flags_;
  State& state_;
  const CHoekBrownModel& model_;
  const DisplaySettings& settings_;
};
