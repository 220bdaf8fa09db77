// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CLineReader.h"

#include <algorithm>

bool CLineReader::Fill() {
  constexpr std::size_t kBlock = 1 << 16;
  block_.resize(kBlock);
  // Through the stream, not its buffer: a failing read (a folder, a device
  // error) then sets badbit for the caller to see instead of throwing out of
  // the buffer.
  in_.read(&block_[0], static_cast<std::streamsize>(kBlock));
  const std::streamsize got = in_.gcount();
  block_.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  pos_ = 0;
  return !block_.empty();
}

bool CLineReader::ReadLine(std::string& line) {
  line.clear();
  if (atEnd_) return false;
  bool any = false;
  for (;;) {
    if (pos_ >= block_.size() && !Fill()) {
      atEnd_ = true;
      break;
    }
    any = true;
    const char* start = block_.data() + pos_;
    const std::size_t left = block_.size() - pos_;
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', left));
    const std::size_t take = nl != nullptr ? static_cast<std::size_t>(nl - start) : left;
    if (line.size() < kMaxLineLength) line.append(start, std::min(take, kMaxLineLength - line.size()));
    pos_ += take;
    if (nl != nullptr) {
      ++pos_;
      break;
    }
  }
  // A carriage return before the line feed belongs to the line end.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

std::string ValueText(const std::string& line) {
  const std::string::size_type colon = line.find(':');
  const std::string::size_type from = colon == std::string::npos ? 0 : colon + 1;
  static const char kBlanks[] = " \t\r\n\v\f";
  const std::string::size_type first = line.find_first_not_of(kBlanks, from);
  if (first == std::string::npos) return std::string();
  const std::string::size_type last = line.find_last_not_of(kBlanks);
  return line.substr(first, last - first + 1);
}
