// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Floating-point comparisons for the Qt tests, with both values in the message.
#include <QString>
#include <QTest>

#include <cmath>

// QVERIFY_NEAR(actual, expected, tolerance): |actual - expected| <= tolerance.
#define QVERIFY_NEAR(actual, expected, tolerance)                                                        \
  do {                                                                                                   \
    const double quarzelActual = (actual);                                                               \
    const double quarzelExpected = (expected);                                                           \
    const double quarzelTolerance = (tolerance);                                                         \
    QVERIFY2(std::fabs(quarzelActual - quarzelExpected) <= quarzelTolerance,                             \
             qPrintable(QStringLiteral("%1 is %2, not %3 within %4")                                     \
                            .arg(QStringLiteral(#actual))                                                \
                            .arg(quarzelActual, 0, 'g', 17)                                              \
                            .arg(quarzelExpected, 0, 'g', 17)                                            \
                            .arg(quarzelTolerance, 0, 'g', 3)));                                         \
  } while (false)
