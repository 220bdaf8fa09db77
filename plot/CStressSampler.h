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
#include <QStringList>

class CChart2D;
class CHoekBrownModel;
class DisplaySettings;

class CStressSampler {
 public:
  enum class Which { Principal, Shear };

  CStressSampler(CChart2D& principal, CChart2D& shear, const PlotFlags& flags, const CHoekBrownModel& model,
                 const DisplaySettings& settings);

  bool IsOn() const { return m_on; }
  bool IsInstantaneous() const { return m_instantaneous; }
  bool IsDragging() const { return m_dragging; }
  bool HasPendingMove() const { return m_movePending; }
  double PrincipalSample() const { return m_principalSample; }
  double ShearSample() const { return m_shearSample; }
  // Cohesion and friction angle (radians) of the last tangent line; a cohesion of
  // the largest double marks a friction angle of 90 degrees.
  double InstCohesion() const { return m_instC; }
  double InstPhi() const { return m_instPhi; }
  // The readout lines now shown on a chart (empty when off).
  QStringList ReadoutLines(Which which) const;

  // Check marks of the two commands.
  bool StressSamplerChecked() const { return m_on && !m_instantaneous; }
  bool InstantaneousSamplerChecked() const { return m_instantaneous; }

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
  CChart2D& Chart(Which which) { return which == Which::Principal ? m_principal : m_shear; }
  bool SampleAt(const QPointF& pos);
  void CreateOverlay(Which which);
  void SetSampleLine(Which which, double x, double top);
  void SetTangentLine(Which which, double x);
  void SetReadout(Which which, double x, double y);
  double ShearAt(double sigN) const;
  int TextAreaId(Which which) const { return which == Which::Principal ? m_principalText : m_shearText; }

  CChart2D& m_principal;
  CChart2D& m_shear;
  const PlotFlags& m_flags;
  const CHoekBrownModel& m_model;
  const DisplaySettings& m_settings;
  int m_principalText = 0;
  int m_shearText = 0;

  bool m_on = false;
  bool m_instantaneous = false;
  bool m_dragging = false;
  bool m_movePending = false;
  QPointF m_pendingPoint;
  double m_principalSample = 0.0;
  double m_shearSample = 0.0;
  double m_instC = 0.0;
  double m_instPhi = 0.0;
};
