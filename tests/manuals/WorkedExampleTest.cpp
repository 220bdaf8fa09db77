// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the technical note's worked example are the program's own:
// every table the note marks with a check comment is compared, number by
// number at the digits the note prints, with the output of quarzel-cli run
// on the command the comment names: the analysis, the modulus estimates and
// the quantified GSI alike. A change of the model that moves a printed
// figure, or an edit of the note that mistypes one, fails here.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/TestSupport.h"

namespace {

struct Number {
  double value;
  int decimals;  // digits after the decimal point as written
};

// A number at the start of a cell as the note writes it: Unicode minus,
// then digits; a unit or a degree sign may follow.
bool ParseNumber(std::string text, Number& out) {
  static const std::string kMinus = "\xE2\x88\x92";  // U+2212
  for (std::size_t at; (at = text.find(kMinus)) != std::string::npos;) text.replace(at, kMinus.size(), "-");
  static const std::regex number(R"(^\s*(-?\d+(?:\.(\d+))?)(?:\s|\xC2\xB0|$).*)");
  std::smatch m;
  if (!std::regex_match(text, m, number)) return false;
  out.value = std::stod(m[1].str());
  out.decimals = m[2].matched ? static_cast<int>(m[2].length()) : 0;
  return true;
}

// Digits after the point of a number the CLI printed ("%g" or full precision).
int Decimals(const std::string& text) {
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return 0;
  std::size_t end = point + 1;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  return static_cast<int>(end - point - 1);
}

struct CliOutput {
  std::map<std::string, std::pair<double, int>> values;  // "mb" -> value, its printed decimals
  std::vector<std::vector<std::pair<double, int>>> rows;  // lines of numbers only
};

CliOutput RunCli(const std::string& arguments, int& status) {
  const std::string command =
      std::string("cd '" QUARZEL_SOURCE_DIR "' && '") + QUARZEL_CLI + "' " + arguments + " 2>/dev/null";
  CliOutput out;
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  char buf[4096];
  std::size_t got;
  while ((got = fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, got);
  status = pclose(pipe);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string f; std::getline(split, f, '\t');)
      if (!f.empty()) fields.push_back(f);
    if (fields.empty()) continue;
    char* end = nullptr;
    std::strtod(fields[0].c_str(), &end);
    if (end != fields[0].c_str() && *end == '\0') {
      std::vector<std::pair<double, int>> row;
      for (const std::string& f : fields) row.push_back({std::strtod(f.c_str(), nullptr), Decimals(f)});
      out.rows.push_back(row);
    } else if (fields.size() >= 2) {
      out.values[fields[0]] = {std::strtod(fields[1].c_str(), nullptr), Decimals(fields[1])};
    }
  }
  return out;
}

// The note's figure agrees with the program's when the program's value,
// rounded to the note's digits, is the note's (allowing for the program's own
// rounding of what it printed).
::testing::AssertionResult Agrees(const std::string& what, const Number& note, double cli, int cliDecimals) {
  const double tolerance = 0.5 * std::pow(10.0, -note.decimals) + 0.5 * std::pow(10.0, -cliDecimals) + 1e-12;
  if (std::fabs(note.value - cli) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << ": the note says " << note.value << ", the program gives " << cli;
}

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '|') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += row[i];
    }
  }
  for (std::string& c : cells) {
    const std::size_t a = c.find_first_not_of(' ');
    const std::size_t b = c.find_last_not_of(' ');
    c = a == std::string::npos ? std::string() : c.substr(a, b - a + 1);
  }
  return cells;
}

struct CheckBlock {
  std::string arguments;
  std::vector<std::string> rows;  // the table's data rows
  int line;                       // where the block starts in the note
};

std::vector<CheckBlock> CheckBlocks(const std::string& note) {
  std::vector<CheckBlock> blocks;
  std::istringstream lines(note);
  static const std::regex open(R"(^<!-- check: (.+) -->\s*$)");
  CheckBlock* current = nullptr;
  bool pastSeparator = false;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::smatch m;
    if (std::regex_match(line, m, open)) {
      blocks.push_back({m[1].str(), {}, number});
      current = &blocks.back();
      pastSeparator = false;
    } else if (line.rfind("<!-- end check -->", 0) == 0) {
      current = nullptr;
    } else if (current != nullptr && line.rfind("|", 0) == 0) {
      if (line.find("---") != std::string::npos && line.find_first_not_of("|-: ") == std::string::npos)
        pastSeparator = true;
      else if (pastSeparator)
        current->rows.push_back(line);
    }
  }
  return blocks;
}

TEST(WorkedExample, EveryCheckedFigureIsTheProgramsOwn) {
  const std::string note = quarzel_test::Slurp(QUARZEL_SOURCE_DIR "/docs/manuals/hoek-brown-2002.md");
  ASSERT_FALSE(note.empty());
  const std::vector<CheckBlock> blocks = CheckBlocks(note);
  // Each kind of figure the note works through stays checked: the analysis,
  // its envelope, the slope, the lab fit, the modulus estimates and the
  // quantified GSI. A block dropped or renamed by an edit fails here.
  std::set<std::string> commands;
  for (const CheckBlock& block : blocks) commands.insert(block.arguments.substr(0, block.arguments.find(' ')));
  for (const char* command : {"report", "envelope", "compute", "fit", "modulus", "gsi"})
    EXPECT_EQ(commands.count(command), 1u) << "the note checks no figure of quarzel-cli " << command;
  int checked = 0;
  for (const CheckBlock& block : blocks) {
    SCOPED_TRACE("check block at line " + std::to_string(block.line) + ": quarzel-cli " + block.arguments);
    ASSERT_FALSE(block.rows.empty());
    int status = 0;
    const CliOutput cli = RunCli(block.arguments, status);
    ASSERT_EQ(status, 0);
    std::size_t numericRow = 0;
    static const std::regex key(R"(^`([^`]+)`$)");
    for (const std::string& row : block.rows) {
      const std::vector<std::string> cells = Cells(row);
      std::string name;
      for (const std::string& c : cells) {
        std::smatch m;
        if (std::regex_match(c, m, key)) {
          name = m[1].str();
          break;
        }
      }
      if (!name.empty()) {
        // A row naming a result: its last cell is the value.
        Number value{};
        ASSERT_TRUE(ParseNumber(cells.back(), value)) << row;
        const auto found = cli.values.find(name);
        ASSERT_NE(found, cli.values.end()) << "the program prints no " << name;
        EXPECT_TRUE(Agrees(name, value, found->second.first, found->second.second));
        ++checked;
        continue;
      }
      // A row of numbers only: the program's line of numbers in the same place.
      ASSERT_LT(numericRow, cli.rows.size()) << row;
      const auto& expected = cli.rows[numericRow++];
      ASSERT_EQ(cells.size(), expected.size()) << row;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        Number value{};
        ASSERT_TRUE(ParseNumber(cells[i], value)) << "neither a named result nor numbers: " << row;
        EXPECT_TRUE(Agrees(row, value, expected[i].first, expected[i].second));
        ++checked;
      }
    }
    if (numericRow > 0) {
      EXPECT_EQ(numericRow, cli.rows.size()) << "the note leaves out lines the program prints";
    }
  }
  EXPECT_GE(checked, 30);
}

// The parser itself, on the forms the note uses.
TEST(WorkedExample, NoteNumbersAreReadAsWritten) {
  struct Case {
    const char* cell;
    bool ok;
    double value;
    int decimals;
  };
  const Case cases[] = {
      {"9.1682", true, 9.1682, 4},    {"\xE2\x88\x92" "0.33488 MPa", true, -0.33488, 5},
      {"59.15\xC2\xB0", true, 59.15, 2}, {"23714 MPa", true, 23714, 0},
      {"70 %", true, 70, 0},
      {"0", true, 0, 0},              {"Tunnels", false, 0, 0},
      {"exp(\xE2\x88\x92" "35/9)", false, 0, 0}, {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    Number n{};
    EXPECT_EQ(ParseNumber(c.cell, n), c.ok) << c.cell;
    if (!c.ok) continue;
    EXPECT_DOUBLE_EQ(n.value, c.value) << c.cell;
    EXPECT_EQ(n.decimals, c.decimals) << c.cell;
  }
  EXPECT_TRUE(Agrees("mb", {9.1682, 4}, 9.16815, 5));
  EXPECT_FALSE(Agrees("mb", {9.1690, 4}, 9.16815, 5));
}

}  // namespace
