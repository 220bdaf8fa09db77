// SPDX-License-Identifier: GPL-3.0-or-later
// The number display rule of the side bar and the project-data box.
#include "report/FormatResult.h"

#include <QTest>

#include <limits>

// Checks how numbers are turned into display text, and how an exponent is shortened, by comparing
// exact strings. Each test is a pair: the method ending in _data fills a table, and Qt Test then
// runs the method of the same name once per row, where QFETCH picks up the columns by name. A new
// case therefore needs only a new row.
class FormatResultTest : public QObject {
  Q_OBJECT

 private slots:
  // The type streamed into each column must match its declaration, so whole numbers are written as
  // 30.0 to reach the double column.
  void formatResult_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("dp");
    QTest::addColumn<QString>("expected");
    QTest::newRow("automatic 3 places") << "%.3f" << 1.23456 << -1 << "1.235";
    QTest::newRow("automatic keeps zeros") << "%.2f" << 30.0 << -1 << "30.00";
    QTest::newRow("default mb") << "%.3f" << 1.6770 << -1 << "1.677";
    QTest::newRow("2 places, tiny s") << "%.4f" << 0.0001 << 2 << "0.0001";
    // Two decimals would print 0.00 and lose the value, so two significant digits are expected
    // instead: 0.0039.
    QTest::newRow("2 places, default s") << "%.4f" << 0.0038659 << 2 << "0.0039";
    QTest::newRow("automatic tiny value") << "%.4f" << 1e-5 << -1 << "1e-5";
    QTest::newRow("automatic negative tiny") << "%.3f" << -0.0001 << -1 << "-0.0001";
    QTest::newRow("0 places uses 1 digit") << "%.3f" << 0.3 << 0 << "0.3";
    QTest::newRow("0 places rounds") << "%.3f" << 2.6 << 0 << "3";
    QTest::newRow("zero") << "%.3f" << 0.0 << -1 << "0";
    QTest::newRow("places override the format") << "%g" << 30.0 << 2 << "30.00";
    QTest::newRow("general input") << "%g" << 0.5 << -1 << "0.5";
    QTest::newRow("general large") << "%g" << 1.5e10 << -1 << "1.5e10";
    QTest::newRow("8 places") << "%.3f" << 5477.2256 << 8 << "5477.22560000";
    // Beyond a double's digits the fixed form is no longer shown: "%.2f" of 1e300 is 304 characters.
    QTest::newRow("huge value") << "%.3f" << 4.796910890318e151 << -1 << "4.79691e151";
    QTest::newRow("huge negative, 2 places") << "%.2f" << -1e300 << 2 << "-1e300";
    // Fifteen nines is the largest whole number of 15 digits, as many as a double is sure to keep.
    QTest::newRow("last fixed value") << "%.2f" << 999999999999999.0 << -1 << "999999999999999.00";
    QTest::newRow("infinity") << "%.2f" << std::numeric_limits<double>::infinity() << -1 << "inf";
    QTest::newRow("not a number") << "%.3f" << std::numeric_limits<double>::quiet_NaN() << -1 << "nan";
    // Settings outside the list: other negatives are automatic, huge ones stop at 1074 decimals.
    QTest::newRow("-2 is automatic") << "%.3f" << 1.23456 << -2 << "1.235";
    QTest::newRow("most negative is automatic") << "%.4f" << 1e-5 << std::numeric_limits<int>::min() << "1e-5";
    QTest::newRow("20 places") << "%.3f" << 0.5 << 20 << "0.50000000000000000000";
    // One decimal from 1.5 plus 1073 zeros makes 1074, enough to write any double exactly, since
    // the smallest is 2 to the power -1074.
    QTest::newRow("largest int stops at 1074 places")
        << "%.3f" << 1.5 << std::numeric_limits<int>::max() << QStringLiteral("1.5") + QString(1073, QLatin1Char('0'));
  }
  void formatResult() {
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(int, dp);
    QFETCH(QString, expected);
    // The temporary from toLatin1 lives until the whole expression ends, so the pointer stays
    // valid during the call.
    QCOMPARE(QString::fromStdString(FormatResult(format.toLatin1().constData(), value, dp)), expected);
  }

  // C libraries differ in printing two or three exponent digits; both forms must give the same
  // text.
  void tidyExponent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three-digit positive") << "1.500e+003" << "1.5e3";
    QTest::newRow("three-digit negative") << "2.000e-005" << "2e-5";
    QTest::newRow("zero exponent") << "1e+000" << "1";
    QTest::newRow("two-digit positive") << "2.5e+007" << "2.5e7";
    QTest::newRow("three-digit, no mantissa zeros") << "1e-005" << "1e-5";
    QTest::newRow("two-digit negative") << "1e-05" << "1e-5";
    QTest::newRow("exponent with inner zero") << "-1.0e+10" << "-1e10";
    QTest::newRow("plus only") << "3e+12" << "3e12";
    // Trailing zeros go only when an exponent follows; here they are chosen decimals.
    QTest::newRow("no exponent keeps zeros") << "123.400" << "123.400";
    QTest::newRow("negative zero unchanged") << "-0.0000" << "-0.0000";
    QTest::newRow("empty") << "" << "";
  }
  void tidyExponent() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(TidyExponent(text.toStdString())), expected);
  }
};

QTEST_APPLESS_MAIN(FormatResultTest)
#include "FormatResultTest.moc"
