// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line-by-line reading of a text stream as the document reader sees it: a line
// ends at a line feed or at a carriage return plus line feed, the last line
// need not end with either, and a read past the end yields an empty line.

#include <cstddef>
#include <cstring>
#include <istream>
#include <string>

class CLineReader {
 public:
  // Longest line kept; the rest of a longer line is skipped, so a file without
  // line ends cannot make one read take unbounded memory.
  static constexpr std::size_t kMaxLineLength = 1 << 20;

  explicit CLineReader(std::istream& in) : in_(in) {}

  // Reads the next line into `line` (without its line end). Returns false, with
  // an empty line, once the stream is exhausted.
  bool ReadLine(std::string& line);
  bool AtEnd() const { return atEnd_; }

 private:
  bool Fill();

  std::istream& in_;
  bool atEnd_ = false;
  // Read-ahead block: lines are cut out of it with memchr.
  std::string block_;
  std::size_t pos_ = 0;
};

// The text after the first colon of a line (the whole line when it has none),
// with blanks trimmed from both ends.
std::string ValueText(const std::string& line);
