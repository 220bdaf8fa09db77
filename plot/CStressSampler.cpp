// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/CStressSampler.h"

#include "settings/DisplaySettings.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "plot/ColorRef.h"
#include "plot/PlotMath.h"
#include "chart/CChart2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Serves as a marker in two places: stored in instC it says the tangent is vertical, and returned
// by Sig3AtNormal it says the search failed. Both are tested by exact equality, so the value must
// be passed on unchanged.
constexpr double kLargest = std::numeric_limits<double>::max();
// Samples below sigt by more than this fraction get the degenerate tangent.
constexpr double kTensionFactor = 0.999999999;

constexpr std::uint32_t kReadoutBackground = 0xF0FBFF;
constexpr std::uint32_t kReadoutBackgroundGray = 0xFFFFFF;
constexpr std::uint32_t kTangentColor = 0xFF00FF;
constexpr std::uint32_t kTangentColorGray = 0x808080;

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Works on the caller's charts, flags and state. Each construction adds one new text area to each
// chart and records its id in the state, where the later readout calls look it up.
CStressSampler::CStressSampler(CChart2D& principal, CChart2D& shear, const PlotFlags& flags, State& state,
                               const CHoekBrownModel& model, const DisplaySettings& settings)
    : principal_(principal), shear_(shear), flags_(flags), state_(state), model_(model), settings_(settings) {
  for (Which which : {Which::Principal, Which::Shear}) {
    CChart2D& chart = Chart(which);
    const int id = chart.AddTextArea();
    (which == Which::Principal ? state_.principalText : state_.shearText) = id;
    CChartTextArea* area = chart.TextArea(id);
    // Only a starting colour: SetReadout sets the background again on each update, so a change of
    // the grayscale setting shows up there.
    area->SetBackground(FromColorRef(kReadoutBackground));
    area->SetBorder(QColor(0x80, 0x80, 0x80), 1.0);
    area->SetGap(6.0);
    area->SetKeepInPlotArea(true);
    // In a narrow plot "sig3=...,sig1=..." goes on two lines.
    area->SetBreakAfter(QLatin1Char(','));
  }
}

QStringList CStressSampler::ReadoutLines(Which which) const {
  const CChart2D& chart = which == Which::Principal ? principal_ : shear_;
  const CChartTextArea* area = chart.TextArea(TextAreaId(which));
  return area ? area->Lines() : QStringList();
}

std::optional<QRectF> CStressSampler::ReadoutBounds(Which which) const {
  const CChart2D& chart = which == Which::Principal ? principal_ : shear_;
  return chart.TextAreaBounds(TextAreaId(which));
}

void CStressSampler::SetKeepOut(const std::vector<QRectF>& rects) {
  for (Which which : {Which::Principal, Which::Shear})
    if (CChartTextArea* area = Chart(which).TextArea(TextAreaId(which))) area->SetKeepOut(rects);
}

// --- Commands ----------------------------------------------------------------------

void CStressSampler::StressSamplerCommand() {
  // Coming from the instantaneous sampler, SwitchOff clears state_.on, so the test below goes on
  // to SwitchOn. The command then changes over to the plain sampler instead of turning sampling
  // off.
  if (state_.instantaneous) {
    SwitchOff();
    state_.instantaneous = false;
  }
  if (state_.on) SwitchOff();
  else SwitchOn();
}

void CStressSampler::InstantaneousSamplerCommand() {
  if (state_.on && !state_.instantaneous) SwitchOff();
  // The flag must change before SwitchOn runs, because CreateOverlay sizes the overlay from it and
  // SetReadout chooses its text by it.
  state_.instantaneous = !state_.instantaneous;
  if (state_.instantaneous) SwitchOn();
  else SwitchOff();
}

void CStressSampler::SwitchOn() {
  // Set first, since SetReadout returns at once while the sampler is off.
  state_.on = true;
  for (Which which : {Which::Principal, Which::Shear}) {
    CChart2D& chart = Chart(which);
    const ChartExtents data = chart.DataExtents();
    const double top = chart.AxisMax(ChartAxisId::Y);
    // Each chart starts at the middle of its own data: an envelope from -1 to 9 starts at 4. The
    // two starting samples are therefore independent and need not describe the same stress state
    // until a drag links them.
    const double x = data.valid ? (data.xMin + data.xMax) * 0.5 : 0.0;
    (which == Which::Principal ? state_.principalSample : state_.shearSample) = x;
    // Must come before the lines and the readout: SetTangentLine needs the second data set, and
    // SetReadout does nothing while the overlay is empty.
    CreateOverlay(which);
    chart.SetOverlayYRange(0.0, top);
    SetSampleLine(which, x, top);
    if (state_.instantaneous) SetTangentLine(which, x);
    SetReadout(which, x, which == Which::Principal ? model_.Sig1(x) : ShearAt(x));
  }
}

// Clears both charts, shown or not, and drops any drag and waiting move so that a later paint
// cannot sample again. The instantaneous flag is left as it is; the two commands manage it.
void CStressSampler::SwitchOff() {
  state_.movePending = false;
  state_.dragging = false;
  for (Which which : {Which::Principal, Which::Shear}) {
    CChart2D& chart = Chart(which);
    chart.ClearData(ChartLayer::Overlay);
    chart.ResetOverlayYRange();
    if (CChartTextArea* area = chart.TextArea(TextAreaId(which))) area->ClearLines();
  }
  state_.on = false;
}

// --- Mouse -------------------------------------------------------------------------

bool CStressSampler::Press(const QPointF& pos) {
  if (!state_.on) return false;
  // The press itself takes a sample straight away; only the moves that follow are deferred.
  state_.dragging = SampleAt(pos);
  return state_.dragging;
}

void CStressSampler::SetPendingMove(const QPointF& pos) {
  if (!state_.on || !state_.dragging) return;
  // A newer move overwrites a waiting one, so several moves between two paints cost one model
  // evaluation.
  state_.pendingPoint = pos;
  state_.movePending = true;
}

void CStressSampler::ProcessPendingMove() {
  if (!state_.movePending) return;
  state_.movePending = false;
  // Tests state_.on but not dragging: EndDrag leaves a waiting move in place, so the last position
  // of a drag is still sampled.
  if (state_.on) SampleAt(state_.pendingPoint);
}

void CStressSampler::EndDrag() { state_.dragging = false; }

// Samples at a pixel: the principal chart first, then the normal-shear chart, so a
// drag can pass from one chart to the other. False when neither plot area has it.
bool CStressSampler::SampleAt(const QPointF& pos) {
  if (flags_.showPrincipal) {
    const auto pick = principal_.PixelToData(pos);
    if (pick && pick->inPlotArea) {
      const ChartExtents data = principal_.DataExtents();
      // Keeps the sample on the envelope when the axis extends past it: with data from -1 to 9, a
      // cursor at 12 samples 9.
      const double x = data.valid ? std::clamp(pick->x, data.xMin, data.xMax) : pick->x;
      // An unchanged sample skips the model work and the overlay updates, yet the method still
      // returns true because the position lies in the plot area.
      if (x != state_.principalSample) {
        state_.principalSample = x;
        const double sig1 = model_.Sig1(x);
        SetSampleLine(Which::Principal, x, principal_.AxisMax(ChartAxisId::Y));
        SetTangentLine(Which::Principal, x);
        SetReadout(Which::Principal, x, sig1);
        if (flags_.showShear) {
          // Where sig1 is not positive, the shear chart shows the same x with zero shear stress
          // and the model is not asked for a normal stress.
          double sigN = x;
          double tau = 0.0;
          if (sig1 > 0) {
            sigN = model_.NormalStress(x);
            tau = model_.ShearStress(x);
          }
          state_.shearSample = sigN;
          // The following line ends at the envelope's top, not at the axis maximum.
          SetSampleLine(Which::Shear, sigN, shear_.DataExtents().yMax);
          SetTangentLine(Which::Shear, sigN);
          SetReadout(Which::Shear, sigN, tau);
        }
      }
      return true;
    }
  }
  if (flags_.showShear) {
    const auto pick = shear_.PixelToData(pos);
    if (pick && pick->inPlotArea) {
      const ChartExtents data = shear_.DataExtents();
      const double x = data.valid ? std::clamp(pick->x, data.xMin, data.xMax) : pick->x;
      if (x != state_.shearSample) {
        const double tau = ShearAt(x);
        state_.shearSample = x;
        SetSampleLine(Which::Shear, x, shear_.AxisMax(ChartAxisId::Y));
        SetTangentLine(Which::Shear, x);
        SetReadout(Which::Shear, x, tau);
        if (flags_.showPrincipal) {
          double sig3 = x;
          double sig1 = 0.0;
          // Mirrors the case above: zero shear stress carries x over as sig3 with sig1 = 0,
          // without a search.
          if (tau != 0.0) {
            sig3 = model_.Sig3AtNormal(x);
            sig1 = model_.Sig1(sig3);
          }
          // A failed search leaves the principal sample where it was.
          if (sig3 != kLargest) {
            state_.principalSample = sig3;
            SetSampleLine(Which::Principal, sig3, principal_.DataExtents().yMax);
            SetTangentLine(Which::Principal, sig3);
            SetReadout(Which::Principal, sig3, sig1);
          }
        }
      }
      return true;
    }
  }
  return false;
}

// --- Refresh after a replot ----------------------------------------------------------

void CStressSampler::Refresh(Which which) {
  if (!state_.on) return;
  const bool shown = which == Which::Principal ? flags_.showPrincipal : flags_.showShear;
  CChart2D& chart = Chart(which);
  // An empty overlay means there is nothing to renew on this chart.
  if (!shown || chart.Data(ChartLayer::Overlay).IsEmpty()) return;
  const ChartExtents data = chart.DataExtents();
  const double top = chart.AxisMax(ChartAxisId::Y);
  chart.SetOverlayYRange(0.0, top);
  // A reference, so the clamp below also moves the stored sample: if a replot shortens the
  // envelope from 9 to 6, a sample at 8 becomes 6 and stays there.
  double& sample = which == Which::Principal ? state_.principalSample : state_.shearSample;
  if (data.valid) sample = std::clamp(sample, data.xMin, data.xMax);
  const double x = sample;
  const double y = which == Which::Principal ? model_.Sig1(x) : ShearAt(x);
  SetSampleLine(which, x, top);
  SetTangentLine(which, x);
  SetReadout(which, x, y);
}

// --- Overlay content -----------------------------------------------------------------

void CStressSampler::CreateOverlay(Which which) {
  // One set of two points holds the sample line; the instantaneous sampler adds a second set and
  // needs three points for the tangent. Only set 0 is styled here, as SetTangentLine styles the
  // other.
  CChartData data(state_.instantaneous ? 2 : 1, state_.instantaneous ? 3 : 2);
  ChartDataStyle line;
  line.pattern = LinePattern::DashDot;
  line.lineColor = Qt::black;
  line.lineWidth = 1.0;
  line.point = PointStyle::None;
  data.SetStyle(0, line);
  Chart(which).SetData(ChartLayer::Overlay, data);
}

void CStressSampler::SetSampleLine(Which which, double x, double top) {
  CChart2D& chart = Chart(which);
  chart.SetPoint(ChartLayer::Overlay, 0, 0, x, 0.0);
  chart.SetPoint(ChartLayer::Overlay, 0, 1, x, top);
}

// Besides drawing, this leaves instC and instPhi for the readout. Both charts share these two
// values, so SetReadout for a chart must directly follow this call for the same chart.
void CStressSampler::SetTangentLine(Which which, double x) {
  if (!state_.instantaneous) return;
  CChart2D& chart = Chart(which);
  // An overlay made for the plain sampler, or a cleared one, has no tangent set to write to.
  if (chart.Data(ChartLayer::Overlay).SetCount() < 2) return;
  ChartDataStyle style;
  // The sample line is dash-dotted; the tangent is solid, or dotted in grey
  // levels, where its grey alone would not tell it from the envelope.
  style.pattern = settings_.grayscale ? LinePattern::Dotted : LinePattern::Solid;
  style.lineColor = FromColorRef(settings_.grayscale ? kTangentColorGray : kTangentColor);
  style.lineWidth = 1.0;
  style.point = PointStyle::None;
  chart.SetDataStyle(ChartLayer::Overlay, 1, style);

  const double sigt = model_.GetSigt();
  const double sig3max = model_.GetSig3max();
  // For a negative sigt the factor moves the limit slightly to the right: sigt = -0.5 gives T =
  // -0.4999999995, so a sample at exactly -0.5 takes the vertical branch.
  const double T = sigt * kTensionFactor;
  double pts[3][2];
  if (x < T) {
    // Left of the tensile strength the tangent is vertical: phi = 90 degrees.
    state_.instC = kLargest;
    state_.instPhi = plotmath::kPi * 0.5;
    const double top = which == Which::Principal ? model_.Sig1(sig3max) : model_.ShearStress(sig3max);
    // The set has three points in each case, so the first is repeated here to give a single
    // vertical line.
    pts[0][0] = sigt, pts[0][1] = 0.0;
    pts[1][0] = sigt, pts[1][1] = 0.0;
    pts[2][0] = sigt, pts[2][1] = top;
  } else if (which == Which::Principal) {
    model_.InstantaneousMohrCoulomb(x, state_.instC, state_.instPhi);
    // Turns c and phi into the principal stress line sig1 = k * sig3 + A. For phi = 30 degrees and
    // c = 1, k = 1.5 / 0.5 = 3 and A = 2 * 0.866 / 0.5 = 3.46. The divisor reaches zero at 90
    // degrees.
    const double k = (1 + std::sin(state_.instPhi)) / (1 - std::sin(state_.instPhi));
    const double A = 2 * state_.instC * std::cos(state_.instPhi) / (1 - std::sin(state_.instPhi));
    // The polyline rises vertically from the axis at sigt to the tangent, then follows the tangent
    // to sig3max.
    pts[0][0] = sigt, pts[0][1] = 0.0;
    pts[1][0] = sigt, pts[1][1] = k * sigt + A;
    pts[2][0] = sig3max, pts[2][1] = k * sig3max + A;
  } else {
    // Here x is a normal stress, while InstantaneousMohrCoulomb is given sig3, so x is converted
    // first. The right end is likewise the normal stress belonging to sig3max.
    const double sig3 = model_.Sig3AtNormal(x);
    model_.InstantaneousMohrCoulomb(sig3, state_.instC, state_.instPhi);
    const double t = std::tan(state_.instPhi);
    const double N = model_.NormalStress(sig3max);
    pts[0][0] = sigt, pts[0][1] = 0.0;
    pts[1][0] = sigt, pts[1][1] = sigt * t + state_.instC;
    pts[2][0] = N, pts[2][1] = N * t + state_.instC;
  }
  for (int i = 0; i < 3; ++i) chart.SetPoint(ChartLayer::Overlay, 1, i, pts[i][0], pts[i][1]);
}

void CStressSampler::SetReadout(Which which, double x, double y) {
  CChart2D& chart = Chart(which);
  CChartTextArea* area = chart.TextArea(TextAreaId(which));
  if (!state_.on || !area || chart.Data(ChartLayer::Overlay).IsEmpty()) return;
  area->SetBackground(FromColorRef(settings_.grayscale ? kReadoutBackgroundGray : kReadoutBackground));
  const ChartExtents data = chart.DataExtents();
  // Compares x with half of xMax, not with the middle of the data: for xMax = 10 a sample at 6
  // puts the text above left, one at 5 below right.
  area->SetPlacement(data.valid && data.xMax * 0.5 < x ? TextPlacement::AboveLeft : TextPlacement::BelowRight);

  const bool principal = which == Which::Principal;
  const char* pair = principal ? "sig3=%.4g,sig1=%.4g" : "sign=%.4g,sigtau=%.4g";
  QStringList lines;
  // The instantaneous readout takes precedence, so the HB and MC comparison appears only with the
  // plain sampler.
  if (state_.instantaneous) {
    lines << Text(FormatC(pair, x, y));
    lines << (state_.instC == kLargest ? QStringLiteral("phi=90")
                                  : Text(FormatC("c=%.4g,phi=%.4g", state_.instC, state_.instPhi * plotmath::kRadToDeg)));
  } else if (flags_.mcOverlay) {
    // Where the strength is zero or negative, the fitted line is not evaluated and the MC row
    // repeats the HB value.
    double mc = y;
    if (y > 0) {
      const MohrCoulombLine line = model_.FitMohrCoulomb();
      mc = principal ? line.Sig1AtSig3(x) : line.TauAtSigN(x);
    }
    lines << Text(FormatC(principal ? "HB: sig3=%.4g,sig1=%.4g" : "HB: sign=%.4g,sigtau=%.4g", x, y));
    lines << Text(FormatC(principal ? "MC: sig3=%.4g,sig1=%.4g" : "MC: sign=%.4g,sigtau=%.4g", x, mc));
  } else {
    lines << Text(FormatC(pair, x, y));
  }
  area->SetAnchor(x, y);
  area->SetLines(lines);
  area->UseChartFont();
}

double CStressSampler::ShearAt(double sigN) const {
  // The starting zero is the result if ShearAtNormal leaves tau unset; SampleAt takes zero as no
  // shear strength.
  double tau = 0.0;
  model_.ShearAtNormal(sigN, tau);
  return tau;
}
