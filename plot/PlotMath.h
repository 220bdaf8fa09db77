// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Constants of the plot view's geometry (M_PI is not standard C++).

namespace plotmath {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

}  // namespace plotmath
