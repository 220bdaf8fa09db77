// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document, default display settings and a plot view of a given size, laid out
// and plotted as the shell would after creating the view.
#include "settings/DisplaySettings.h"
#include "document/CTessaraDoc.h"
#include "plot/CTessaraView.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include <memory>

struct PlotViewFixture {
  explicit PlotViewFixture(int width = 1000, int height = 600) {
    view = std::make_unique<CTessaraView>(&doc, &settings);
    Resize(width, height);
    view->OnUpdate(UpdateHint::ResetAxes);
  }

  // A resize as the window system delivers it (a hidden widget gets none by itself).
  void Resize(int width, int height) {
    const QSize old = view->size();
    view->resize(width, height);
    QResizeEvent event(view->size(), old);
    QCoreApplication::sendEvent(view.get(), &event);
  }

  // The model's sigt and sig3max.
  double Sigt() const {
    double sigc, sigt, Em, sigcm;
    doc.model().GetRockMassParameters(sigc, sigt, Em, sigcm);
    return sigt;
  }
  double Sig3Max() const {
    int application;
    double sig3max, gamma, H;
    doc.model().GetApplication(application, sig3max, gamma, H);
    return sig3max;
  }

  CTessaraDoc doc;
  DisplaySettings settings;
  std::unique_ptr<CTessaraView> view;
};
