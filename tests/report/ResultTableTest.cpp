// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV and JSON of results: what a script's parser relies on.

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "report/ResultTable.h"

namespace {

// Texts that break a naive writer: separators, quotes, line breaks, control
// characters and a backslash.
TEST(ResultTable, QuotesAndEscapesEveryAwkwardText) {
  ValueTable table;
  table.extraColumns = {"note"};
  table.Add("a,b", 1, "k\"N", {"line\nbreak"});
  table.AddText("title", std::string("tab\there \x1b esc \\ back"), {""});
  EXPECT_EQ(ValueTableCsv(table),
            "name,value,unit,note\n\"a,b\",1,\"k\"\"N\",\"line\nbreak\"\ntitle,tab\there \x1b esc \\ back,,\n");
  EXPECT_EQ(ValueTableJson(table),
            "{\n \"a,b\": {\"value\": 1, \"unit\": \"k\\\"N\", \"note\": \"line\\u000abreak\"},\n"
            " \"title\": {\"value\": \"tab\\u0009here \\u001b esc \\\\ back\", \"unit\": \"\", \"note\": \"\"}\n}\n");
}

// Fifteen digits, or more where they would not read back exactly, with a
// point in any locale.
TEST(ResultTable, NumbersReadBackExactly) {
  const char* previous = std::setlocale(LC_ALL, "de_DE.UTF-8");
  EXPECT_EQ(ShortestNumber(0.026), "0.026");
  EXPECT_EQ(ShortestNumber(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(ShortestNumber(-0.0), "-0");
  EXPECT_EQ(ShortestNumber(1e300), "1e+300");
  EXPECT_EQ(ShortestNumber(std::numeric_limits<double>::denorm_min()), "4.94065645841247e-324");
  if (previous) std::setlocale(LC_ALL, "C");
}

// One unit for every column: a single unit column; several: one after each.
TEST(ResultTable, NumberColumnsNameTheirUnits) {
  const double row[] = {1.5, 2};
  const NumberColumns same{{"x", "y"}, {"MPa", "MPa"}};
  EXPECT_EQ(NumberColumnsBegin(same, ResultFormat::kCsv, "rows") + NumberColumnsRow(same, ResultFormat::kCsv, row, true),
            "x,y,unit\n1.5,2,MPa\n");
  const NumberColumns mixed{{"x", "y"}, {"MPa", "degrees"}};
  EXPECT_EQ(NumberColumnsBegin(mixed, ResultFormat::kCsv, "rows") +
                NumberColumnsRow(mixed, ResultFormat::kCsv, row, true),
            "x,x_unit,y,y_unit\n1.5,MPa,2,degrees\n");
  EXPECT_EQ(NumberColumnsBegin(mixed, ResultFormat::kJson, "rows") +
                NumberColumnsRow(mixed, ResultFormat::kJson, row, true) +
                NumberColumnsRow(mixed, ResultFormat::kJson, row, false) + NumberColumnsEnd(ResultFormat::kJson),
            "{\"units\": {\"x\": \"MPa\", \"y\": \"degrees\"},\n \"rows\": [\n  {\"x\": 1.5, \"y\": 2},\n"
            "  {\"x\": 1.5, \"y\": 2}\n ]\n}\n");
  EXPECT_EQ(NumberColumnsBegin(mixed, ResultFormat::kJson, "rows") + NumberColumnsEnd(ResultFormat::kJson),
            "{\"units\": {\"x\": \"MPa\", \"y\": \"degrees\"},\n \"rows\": [\n ]\n}\n");
}

}  // namespace
