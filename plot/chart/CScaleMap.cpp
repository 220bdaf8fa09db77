/*
 * Keeps a data interval, a pixel interval and the factor between them, which both setters refresh
 * so that Transform and InvTransform can use it directly.
 */
#include "plot/chart/CScaleMap.h"

#include "plot/chart/CTickEngine.h"

#include <cmath>

void CScaleMap::SetScaleInterval(double s1, double s2) {
  if (CTickEngine::IsUsableSpan(s1, s2)) {
    m_s1 = s1;
    m_s2 = s2;
  } else {
    m_s1 = 0.0;
    m_s2 = 1.0;
  }
  UpdateFactor();
}

void CScaleMap::SetPaintInterval(double p1, double p2) {
  if (std::isfinite(p1) && std::isfinite(p2)) {
    m_p1 = p1;
    m_p2 = p2;
  } else {
    m_p1 = 0.0;
    m_p2 = 0.0;
  }
  UpdateFactor();
}

// The division relies on SetScaleInterval having replaced a zero data span. Equal pixel ends give
// factor 0, which InvTransform must test before dividing.
void CScaleMap::UpdateFactor() { m_factor = (m_p2 - m_p1) / (m_s2 - m_s1); }

std::optional<double> CScaleMap::Transform(double s) const {
  if (!std::isfinite(s)) return std::nullopt;
  const double p = m_p1 + (s - m_s1) * m_factor;
  if (!std::isfinite(p)) return std::nullopt;
  return p;
}

std::optional<double> CScaleMap::InvTransform(double p) const {
  if (!std::isfinite(p) || m_factor == 0.0) return std::nullopt;
  const double s = m_s1 + (p - m_p1) / m_factor;
  if (!std::isfinite(s)) return std::nullopt;
  return s;
}
