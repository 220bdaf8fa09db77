#include "plot/PlotResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitPlotIconsResource() { Q_INIT_RESOURCE(plot_icons); }

void InitPlotResources() {
  static const bool done = (InitPlotIconsResource(), true);
  (void)done;
}
