// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What kind of change a document tells its observers: the plot views keep their
// axes (unless a view zooms to the surface), or fit them anew. The numbers are
// the ones the hint has always been told with.

enum class UpdateHint : int { KeepAxes = 1, ResetAxes = 2 };
