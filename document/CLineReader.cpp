#include "document/CLineReader.h"

bool CLineReader::ReadLine(std::string& line) {
  line.clear();
  if (atEnd_) return false;
  std::streambuf* buf = in_.rdbuf();
  bool any = false;
  for (;;) {
    const int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      atEnd_ = true;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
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
