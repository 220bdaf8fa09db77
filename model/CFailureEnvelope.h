#pragma once
// Hoek-Brown failure envelope sampled from the tensile strength up to a confining
// stress, in both stress spaces (principal stresses and normal/shear on the plane).

#include <vector>

class CHoekBrownModel;

struct EnvelopePoint {
  double sig1;  // major principal stress
  double sig3;  // minor principal stress
  double sigN;  // normal stress on the failure plane
  double tau;   // shear stress on the failure plane
};

class CFailureEnvelope {
 public:
  CFailureEnvelope() = default;
  CFailureEnvelope(const CHoekBrownModel& model, int n);
  CFailureEnvelope(double sigci, double mb, double s, double a, double sig3End, int n);

  // Replaces the points: point 0 is the tensile point (sig1 0, tau 0), then n-1
  // equal steps up to sig3End. n < 1 gives an empty envelope.
  void Generate(double sigci, double mb, double s, double a, double sig3End, int n);

  const EnvelopePoint* GetPoints(int& count) const {
    count = static_cast<int>(points_.size());
    return points_.data();
  }
  const std::vector<EnvelopePoint>& Points() const { return points_; }
  int Count() const { return static_cast<int>(points_.size()); }

 private:
  std::vector<EnvelopePoint> points_;
};
