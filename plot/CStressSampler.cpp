#include "plot/CStressSampler.h"

#include "settings/DisplaySettings.h"
#include "model/CHoekBrownModel.h"
#include "model/CNumericLocale.h"
#include "plot/ColorRef.h"
#include "plot/PlotMath.h"
#include "plot/chart/CChart2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
// Samples below sigt by more than this fraction get the degenerate tangent.
constexpr double kTensionFactor = 0.999999999;

constexpr std::uint32_t kReadoutBackground = 0xF0FBFF;
constexpr std::uint32_t kReadoutBackgroundGray = 0xFFFFFF;
constexpr std::uint32_t kTangentColor = 0xFF00FF;
constexpr std::uint32_t kTangentColorGray = 0x808080;

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CStressSampler::CStressSampler(CChart2D& principal, CChart2D& shear, const PlotFlags& flags, const CHoekBrownModel& model,
                               const DisplaySettings& settings)
    : m_principal(principal), m_shear(shear), m_flags(flags), m_model(model), m_settings(settings) {
  for (Which which : {Which::Principal, Which::Shear}) {
    CChart2D& chart = Chart(which);
    const int id = chart.AddTextArea();
    (which == Which::Principal ? m_principalText : m_shearText) = id;
    CChartTextArea* area = chart.TextArea(id);
    area->SetBackground(FromColorRef(kReadoutBackground));
    area->SetBorder(QColor(0x80, 0x80, 0x80), 1.0);
    area->SetGap(6.0);
    area->SetKeepInPlotArea(true);
  }
}

QStringList CStressSampler::ReadoutLines(Which which) const {
  const CChart2D& chart = which == Which::Principal ? m_principal : m_shear;
  const CChartTextArea* area = chart.TextArea(TextAreaId(which));
  return area ? area->Lines() : QStringList();
}

// --- Commands ----------------------------------------------------------------------

void CStressSampler::StressSamplerCommand() {
  if (m_instantaneous) {
    SwitchOff();
    m_instantaneous = false;
  }
  if (m_on) SwitchOff();
  else SwitchOn();
}

void CStressSampler::InstantaneousSamplerCommand() {
  if (m_on && !m_instantaneous) SwitchOff();
  m_instantaneous = !m_instantaneous;
  if (m_instantaneous) SwitchOn();
  else SwitchOff();
}

void CStressSampler::SwitchOn() {
  m_on = true;
  for (Which which : {Which::Principal, Which::Shear}) {
    CChart2D& chart = Chart(which);
    const ChartExtents data = chart.DataExtents();
    const double top = chart.AxisMax(ChartAxisId::Y);
    const double x = data.valid ? (data.xMin + data.xMax) * 0.5 : 0.0;
    (which == Which::Principal ? m_principalSample : m_shearSample) = x;
    CreateOverlay(which);
    chart.SetOverlayYRange(0.0, top);
    SetSampleLine(which, x, top);
    if (m_instantaneous) SetTangentLine(which, x);
    SetReadout(which, x, which == Which::Principal ? m_model.Sig1(x) : ShearAt(x));
  }
}

void CStressSampler::SwitchOff() {
  m_movePending = false;
  m_dragging = false;
  for (Which which : {Which::Principal, Which::Shear}) {
    CChart2D& chart = Chart(which);
    chart.ClearData(ChartLayer::Overlay);
    chart.ResetOverlayYRange();
    if (CChartTextArea* area = chart.TextArea(TextAreaId(which))) area->ClearLines();
  }
  m_on = false;
}

// --- Mouse -------------------------------------------------------------------------

bool CStressSampler::Press(const QPointF& pos) {
  if (!m_on) return false;
  m_dragging = SampleAt(pos);
  return m_dragging;
}

void CStressSampler::SetPendingMove(const QPointF& pos) {
  if (!m_on || !m_dragging) return;
  m_pendingPoint = pos;
  m_movePending = true;
}

void CStressSampler::ProcessPendingMove() {
  if (!m_movePending) return;
  m_movePending = false;
  if (m_on) SampleAt(m_pendingPoint);
}

void CStressSampler::EndDrag() { m_dragging = false; }

// Samples at a pixel: the principal chart first, then the normal-shear chart, so a
// drag can pass from one chart to the other. False when neither plot area has it.
bool CStressSampler::SampleAt(const QPointF& pos) {
  if (m_flags.showPrincipal) {
    const auto pick = m_principal.PixelToData(pos);
    if (pick && pick->inPlotArea) {
      const ChartExtents data = m_principal.DataExtents();
      const double x = data.valid ? std::clamp(pick->x, data.xMin, data.xMax) : pick->x;
      if (x != m_principalSample) {
        m_principalSample = x;
        const double sig1 = m_model.Sig1(x);
        SetSampleLine(Which::Principal, x, m_principal.AxisMax(ChartAxisId::Y));
        SetTangentLine(Which::Principal, x);
        SetReadout(Which::Principal, x, sig1);
        if (m_flags.showShear) {
          double sigN = x;
          double tau = 0.0;
          if (sig1 > 0) {
            sigN = m_model.NormalStress(x);
            tau = m_model.ShearStress(x);
          }
          m_shearSample = sigN;
          // The following line ends at the envelope's top, not at the axis maximum.
          SetSampleLine(Which::Shear, sigN, m_shear.DataExtents().yMax);
          SetTangentLine(Which::Shear, sigN);
          SetReadout(Which::Shear, sigN, tau);
        }
      }
      return true;
    }
  }
  if (m_flags.showShear) {
    const auto pick = m_shear.PixelToData(pos);
    if (pick && pick->inPlotArea) {
      const ChartExtents data = m_shear.DataExtents();
      const double x = data.valid ? std::clamp(pick->x, data.xMin, data.xMax) : pick->x;
      if (x != m_shearSample) {
        const double tau = ShearAt(x);
        m_shearSample = x;
        SetSampleLine(Which::Shear, x, m_shear.AxisMax(ChartAxisId::Y));
        SetTangentLine(Which::Shear, x);
        SetReadout(Which::Shear, x, tau);
        if (m_flags.showPrincipal) {
          double sig3 = x;
          double sig1 = 0.0;
          if (tau != 0.0) {
            sig3 = m_model.Sig3AtNormal(x);
            sig1 = m_model.Sig1(sig3);
          }
          // A failed search leaves the principal sample where it was.
          if (sig3 != kLargest) {
            m_principalSample = sig3;
            SetSampleLine(Which::Principal, sig3, m_principal.DataExtents().yMax);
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
  if (!m_on) return;
  const bool shown = which == Which::Principal ? m_flags.showPrincipal : m_flags.showShear;
  CChart2D& chart = Chart(which);
  if (!shown || chart.Data(ChartLayer::Overlay).IsEmpty()) return;
  const ChartExtents data = chart.DataExtents();
  const double top = chart.AxisMax(ChartAxisId::Y);
  chart.SetOverlayYRange(0.0, top);
  double& sample = which == Which::Principal ? m_principalSample : m_shearSample;
  if (data.valid) sample = std::clamp(sample, data.xMin, data.xMax);
  const double x = sample;
  const double y = which == Which::Principal ? m_model.Sig1(x) : ShearAt(x);
  SetSampleLine(which, x, top);
  SetTangentLine(which, x);
  SetReadout(which, x, y);
}

// --- Overlay content -----------------------------------------------------------------

void CStressSampler::CreateOverlay(Which which) {
  CChartData data(m_instantaneous ? 2 : 1, m_instantaneous ? 3 : 2);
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

void CStressSampler::SetTangentLine(Which which, double x) {
  if (!m_instantaneous) return;
  CChart2D& chart = Chart(which);
  if (chart.Data(ChartLayer::Overlay).SetCount() < 2) return;
  ChartDataStyle style;
  // Pattern 2 of the chart library: a solid line.
  style.pattern = LinePattern::Solid;
  style.lineColor = FromColorRef(m_settings.grayscale ? kTangentColorGray : kTangentColor);
  style.lineWidth = 1.0;
  style.point = PointStyle::None;
  chart.SetDataStyle(ChartLayer::Overlay, 1, style);

  const double sigt = m_model.GetSigt();
  const double sig3max = m_model.GetSig3max();
  const double T = sigt * kTensionFactor;
  double pts[3][2];
  if (x < T) {
    // Left of the tensile strength the tangent is vertical: phi = 90 degrees.
    m_instC = kLargest;
    m_instPhi = plotmath::kPi * 0.5;
    const double top = which == Which::Principal ? m_model.Sig1(sig3max) : m_model.ShearStress(sig3max);
    pts[0][0] = sigt, pts[0][1] = 0.0;
    pts[1][0] = sigt, pts[1][1] = 0.0;
    pts[2][0] = sigt, pts[2][1] = top;
  } else if (which == Which::Principal) {
    m_model.InstantaneousMohrCoulomb(x, m_instC, m_instPhi);
    const double k = (1 + std::sin(m_instPhi)) / (1 - std::sin(m_instPhi));
    const double A = 2 * m_instC * std::cos(m_instPhi) / (1 - std::sin(m_instPhi));
    pts[0][0] = sigt, pts[0][1] = 0.0;
    pts[1][0] = sigt, pts[1][1] = k * sigt + A;
    pts[2][0] = sig3max, pts[2][1] = k * sig3max + A;
  } else {
    const double sig3 = m_model.Sig3AtNormal(x);
    m_model.InstantaneousMohrCoulomb(sig3, m_instC, m_instPhi);
    const double t = std::tan(m_instPhi);
    const double N = m_model.NormalStress(sig3max);
    pts[0][0] = sigt, pts[0][1] = 0.0;
    pts[1][0] = sigt, pts[1][1] = sigt * t + m_instC;
    pts[2][0] = N, pts[2][1] = N * t + m_instC;
  }
  for (int i = 0; i < 3; ++i) chart.SetPoint(ChartLayer::Overlay, 1, i, pts[i][0], pts[i][1]);
}

void CStressSampler::SetReadout(Which which, double x, double y) {
  CChart2D& chart = Chart(which);
  CChartTextArea* area = chart.TextArea(TextAreaId(which));
  if (!m_on || !area || chart.Data(ChartLayer::Overlay).IsEmpty()) return;
  area->SetBackground(FromColorRef(m_settings.grayscale ? kReadoutBackgroundGray : kReadoutBackground));
  const ChartExtents data = chart.DataExtents();
  area->SetPlacement(data.valid && data.xMax * 0.5 < x ? TextPlacement::AboveLeft : TextPlacement::BelowRight);

  const bool principal = which == Which::Principal;
  const char* pair = principal ? "sig3=%.4g,sig1=%.4g" : "sign=%.4g,sigtau=%.4g";
  QStringList lines;
  if (m_instantaneous) {
    lines << Text(FormatC(pair, x, y));
    lines << (m_instC == kLargest ? QStringLiteral("phi=90")
                                  : Text(FormatC("c=%.4g,phi=%.4g", m_instC, m_instPhi * plotmath::kRadToDeg)));
  } else if (m_flags.mcOverlay) {
    double mc = y;
    if (y > 0) {
      const MohrCoulombLine line = m_model.FitMohrCoulomb();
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
  double tau = 0.0;
  m_model.ShearAtNormal(sigN, tau);
  return tau;
}
