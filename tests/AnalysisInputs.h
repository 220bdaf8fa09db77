#pragma once
// The inputs and the application of an analysis in one value, for tests that
// check what an operation stored or left alone.
#include "model/CHoekBrownModel.h"

struct AnalysisInputs {
  double sigci, mi, GSI, D;
  int application;
  double sig3max, gamma, H;

  bool operator==(const AnalysisInputs& o) const {
    return sigci == o.sigci && mi == o.mi && GSI == o.GSI && D == o.D && application == o.application &&
           sig3max == o.sig3max && gamma == o.gamma && H == o.H;
  }
};

inline AnalysisInputs InputsOf(const CHoekBrownModel& model) {
  AnalysisInputs in{};
  model.GetInputs(in.sigci, in.mi, in.GSI, in.D);
  model.GetApplication(in.application, in.sig3max, in.gamma, in.H);
  return in;
}
