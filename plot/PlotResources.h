#pragma once
// The plot view's compiled resources (icons) live in a static library, whose
// resource initialiser the linker may drop: call this before using ":/plot/...".
void InitPlotResources();
