// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/UnitsTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "document/CInputFile.h"
#include "model/CHoekBrownModel.h"
#include "report/ResultFormats.h"

// Reads a delimited text table of units into rows of analysis inputs, one record at a time. Impl
// cuts the bytes into records and fields; ReadHeader must run first, since it finds the separator
// and the place of each column that Next and NextUnits rely on. A bad header ends the reading with
// an error, while a bad row is still returned, with the reason in its status and its fields as
// given. ReadUnitsTable and ReadUnitsFile gather the rows, and CommonUnitSystem makes a lighter
// pass over the units column alone. The names here stand in the order of TableColumn, whose values
// index them.
const char* const kTableColumnNames[kTableColumnCount] = {"name",  "sigci", "gsi",    "mi",     "d",
                                                        "application", "units", "gamma", "height", "sig3max"};

namespace {


// The input field a number column gives; kName, kApplication and kUnits give none.
bool FieldOf(TableColumn column, InputField& field) {
  // On false the field is left unset, so a caller must test the result before using it.
  switch (column) {
    case TableColumn::kSigci: field = InputField::kSigci; return true;
    case TableColumn::kGsi: field = InputField::kGSI; return true;
    case TableColumn::kMi: field = InputField::kMi; return true;
    case TableColumn::kD: field = InputField::kD; return true;
    case TableColumn::kGamma: field = InputField::kUnitWeight; return true;
    case TableColumn::kHeight: field = InputField::kHeight; return true;
    case TableColumn::kSig3max: field = InputField::kSig3max; return true;
    default: return false;
  }
}

// The carriage return counts as a blank, but a newline, which a quoted field may hold, does not.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A field of blanks alone comes back as an empty range at its end, so first == last is the test
// for an empty field.
std::pair<const char*, const char*> Trimmed(const char* first, const char* last) {
  while (first < last && IsBlank(*first)) ++first;
  while (last > first && IsBlank(last[-1])) --last;
  return {first, last};
}

// Changes ASCII letters only and ignores the locale, so the bytes of longer UTF-8 characters pass
// through untouched.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A column name as it is matched: blanks and a unit in parentheses after the
// name left out, lower case.
std::string MatchedName(const std::string& given) {
  // " Sigci (MPa) " becomes "sigci". A name that is nothing but a parenthesis, such as "(MPa)", is
  // kept, since cutting it would leave no name.
  auto [first, last] = Trimmed(given.data(), given.data() + given.size());
  if (last > first && last[-1] == ')') {
    const char* open = last - 1;
    while (open > first && *open != '(') --open;
    if (*open == '(' && open > first) last = Trimmed(first, open).second;
  }
  std::string name(first, last);
  for (char& c : name) c = Lower(c);
  return name;
}

// Names the results write, which a passed-through column may not take.
bool IsOutputName(const std::string& matched) {
  // Lets a results file be read again as a table: its old results are passed over instead of being
  // carried along beside the new ones. ReadHeader looks for known columns first, so sig3max is
  // still read as an input.
  if (matched == "status") return true;
  for (const char* result : kResultNames) {
    std::string lower = result;
    for (char& c : lower) c = Lower(c);
    if (matched == lower) return true;
  }
  return false;
}

// Length of the valid UTF-8 sequence at `p` (1 to 4), 0 when invalid.
std::size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
  // Reads p[0] without a test, so p must lie before end.
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  std::size_t n;
  unsigned int minimum;
  if ((c & 0xe0) == 0xc0) n = 2, minimum = 0x80;
  else if ((c & 0xf0) == 0xe0) n = 3, minimum = 0x800;
  else if ((c & 0xf8) == 0xf0) n = 4, minimum = 0x10000;
  else return 0;
  // A sequence cut off by the end of the text is invalid, and the loop below must not read past
  // it.
  if (static_cast<std::size_t>(end - p) < n) return 0;
  // The mask keeps the payload bits of the first byte: 0x1f for n = 2, 0x0f for 3, 0x07 for 4. The
  // bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9.
  unsigned int code = c & (0x7f >> n);
  for (std::size_t i = 1; i < n; ++i) {
    if ((p[i] & 0xc0) != 0x80) return 0;
    code = (code << 6) | (p[i] & 0x3f);
  }
  // Refuses characters written longer than needed (C0 80 gives 0, below 0x80), codes past the end
  // of Unicode, and surrogates.
  if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return n;
}

bool IsUtf8(const std::string& text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const std::size_t n = Utf8Length(p, end);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

// The text with every byte that is not part of valid UTF-8 replaced by U+FFFD.
std::string ValidUtf8(const std::string& text) {
  std::string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const std::size_t n = Utf8Length(p, end);
    if (n == 0) {
      // Only one byte is skipped, so a good character right after a broken one survives: C3
      // followed by 'A' gives U+FFFD and then 'A'.
      out += "\xef\xbf\xbd";
      ++p;
    } else {
      out.append(reinterpret_cast<const char*>(p), n);
      p += n;
    }
  }
  return out;
}

// A field as a refusal quotes it: at most 40 bytes (not cutting a character),
// control characters shown as "?".
std::string QuotedField(const char* first, const char* last) {
  constexpr std::size_t kShown = 40;
  std::size_t n = static_cast<std::size_t>(last - first);
  bool cut = false;
  if (n > kShown) {
    // first[n] is the first byte left out; stepping back while it continues a character drops that
    // character whole.
    n = kShown;
    while (n > 0 && (static_cast<unsigned char>(first[n]) & 0xc0) == 0x80) --n;
    cut = true;
  }
  std::string text(first, n);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return cut ? text + "..." : text;
}

// Next turns the two failures into different refusals, one for a text that is no number and one
// for a number too large.
enum class NumberRead { kNumber, kNotANumber, kOutOfRange };

// The whole (trimmed) field as one C-locale number.
NumberRead ReadNumber(const char* first, const char* last, bool decimalComma, double& value) {
  char buffer[64];
  if (decimalComma) {
    const std::size_t n = static_cast<std::size_t>(last - first);
    if (n > sizeof buffer) return NumberRead::kNotANumber;
    // "1,5" becomes "1.5", and a point is still accepted. "1,234.5" becomes "1.234.5", which is
    // refused below because the number ends before the field does.
    std::replace_copy(first, last, buffer, ',', '.');
    first = buffer;
    last = buffer + n;
  }
  // from_chars takes no plus sign; a user may write one.
  if (first < last && *first == '+' && last - first > 1 && first[1] != '-' && first[1] != '+') ++first;
  // Also catches the null range that stands for a missing field.
  if (first == last) return NumberRead::kNotANumber;
  const std::from_chars_result r = std::from_chars(first, last, value, std::chars_format::general);
  // The number must fill the field, so "30 MPa" is refused. This comes before the range test, so
  // "1e999x" is no number rather than one too large.
  if (r.ptr != last) return NumberRead::kNotANumber;
  if (r.ec == std::errc::result_out_of_range) {
    // A number too small for a double is as good as 0; one too large is out of range.
    for (const char* p = first; p + 1 < last; ++p)
      if ((*p == 'e' || *p == 'E') && p[1] == '-') {
        // "1e-400" becomes 0, while "1e400" has no negative exponent and is reported as out of
        // range.
        value = 0;
        return NumberRead::kNumber;
      }
    return NumberRead::kOutOfRange;
  }
  if (r.ec != std::errc()) return NumberRead::kNotANumber;
  // from_chars accepts the words "nan" and "inf", which no input may be.
  if (std::isnan(value)) return NumberRead::kNotANumber;
  if (std::isinf(value)) return NumberRead::kOutOfRange;
  return NumberRead::kNumber;
}

// 0..count-1 or one of the words (any case); -1 for anything else.
// The unit system or application a field names, -1 for none.
int ReadChoice(const char* first, const char* last, std::optional<int> (*named)(std::string_view)) {
  // The view is not null-terminated, so named must go by its length. Callers test for a negative
  // result.
  return named(std::string_view(first, static_cast<std::size_t>(last - first))).value_or(-1);
}

// The values of a new analysis in each unit system, which a missing column takes.
const AnalysisInputs& NewAnalysisInputs(int units) {
  // Built once, at the first call, because Next asks for these values at least once for every row.
  static const std::array<AnalysisInputs, 3> inputs = {DefaultInputs(0), DefaultInputs(1),
                                                                DefaultInputs(2)};
  // An unknown unit system, such as the -1 of ReadChoice, takes the values of system 0.
  return inputs[static_cast<std::size_t>(IsValidUnitSystem(units) ? units : 0)];
}

std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

const char* ApplicationWord(Application application) {
  // A value outside 0 to 3 gets the last name rather than reading past the array.
  return application >= 0 && application <= 3 ? kApplicationNames[application] : kApplicationNames[3];
}

const char* UnitSystemWord(int units) { return kStressUnitNames[IsValidUnitSystem(units) ? units : 0]; }

// The bytes of the table, cut into records.
struct CUnitsReader::Impl {
  static constexpr std::size_t kBlock = 1 << 16;
  // The header splits at any of the three separators, each field keeping the
  // one that ended it.
  static constexpr int kAnySeparator = -2;

  // Held by reference, so the stream must outlive the reader.
  std::istream& in;
  bool decimalComma;
  std::string block;
  // The next unread byte of block; Fill sets it back to 0.
  std::size_t pos = 0;
  bool ended = false;
  // Counts every newline read, also those inside quoted fields, so it can run ahead of the number
  // of records.
  long long line = 1;

  // The record read last: its fields' bytes one after another (quotes
  // removed), where each field lies, and what was wrong with it.
  std::string text;
  // Offset and length into text rather than pointers, because text may move in memory while the
  // record grows.
  std::vector<std::pair<std::size_t, std::size_t>> fields;
  std::vector<char> endedBy;  // the header's: the separator after each field
  std::size_t fieldCount = 0;  // every field, also those past the column limit
  long long startLine = 1;
  // Set while a record is read and cleared at the start of the next. A record with a fault is
  // still read to its end, so that the next one starts at the right place.
  bool tooLong = false, fieldTooLong = false, nul = false, unclosed = false;
  bool dataPastFields = false;  // a field past maxFields that is not blank

  Impl(std::istream& stream, bool comma) : in(stream), decimalComma(comma) {}

  bool Fill() {
    block.resize(kBlock);
    in.read(&block[0], static_cast<std::streamsize>(kBlock));
    // The last block is usually shorter than kBlock, and its size must be what was really read; an
    // empty one marks the end of the input.
    const std::streamsize got = in.gcount();
    block.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    pos = 0;
    if (block.empty()) ended = true;
    return !block.empty();
  }
  int Get() {
    if (pos >= block.size() && (ended || !Fill())) return -1;
    // The cast keeps the byte 0xFF apart from the -1 that means the end.
    return static_cast<unsigned char>(block[pos++]);
  }
  int Peek() {
    if (pos >= block.size() && (ended || !Fill())) return -1;
    return static_cast<unsigned char>(block[pos]);
  }

  void SkipByteOrderMark() {
    // Peek also loads the first block, which the comparison below needs. With fewer than three
    // bytes the comparison simply fails.
    if (Peek() < 0) return;
    if (block.compare(pos, 3, "\xef\xbb\xbf") == 0) pos += 3;
  }

  // Reads one record, splitting at `separator`; false at the end of the input.
  bool ReadRecord(int separator, std::size_t maxFields) {
    text.clear();
    fields.clear();
    endedBy.clear();
    fieldCount = 0;
    tooLong = fieldTooLong = nul = unclosed = dataPastFields = false;
    // Taken before any byte is read, so a record with newlines in its quotes is reported by the
    // line it begins on.
    startLine = line;
    std::size_t bytes = 0;
    std::size_t fieldStart = 0;
    // any tells a last line without a newline, which is a record, from the true end of the input.
    // fieldEmpty is true until something appears in the field, so a quote opens a quoted field
    // only at its start and is an ordinary character later.
    bool any = false, quoted = false, fieldEmpty = true;
    const auto endField = [&](char by) {
      ++fieldCount;
      if (fields.size() < maxFields) {
        fields.emplace_back(fieldStart, text.size() - fieldStart);
        if (separator == kAnySeparator) endedBy.push_back(by);
      } else if (Trimmed(text.data() + fieldStart, text.data() + text.size()).first != text.data() + text.size()) {
        // A field past the limit has no entry in fields, so this flag is all that is left to show
        // that it held something.
        dataPastFields = true;
      }
      fieldStart = text.size();
      fieldEmpty = true;
    };
    const auto add = [&](char c) {
      if (c == '\0') nul = true;
      // Counts the contents of fields, also the bytes that are then dropped; separators and
      // enclosing quotes are not counted.
      ++bytes;
      if (bytes > UnitsTableLimits::kMaxRowBytes) {
        tooLong = true;
        return;
      }
      // The excess is dropped but the reading goes on, so text cannot grow beyond the limits
      // however long the input is.
      if (text.size() - fieldStart >= UnitsTableLimits::kMaxFieldBytes) {
        fieldTooLong = true;
        return;
      }
      text.push_back(c);
    };
    for (;;) {
      // Unquoted bytes up to the next special one, in one step.
      if (!quoted && pos < block.size()) {
        // Looks only within the loaded block; a field that crosses into the next one is continued
        // there after Get has filled it.
        const char* start = block.data() + pos;
        const char* end = block.data() + block.size();
        const char* p = start;
        while (p < end && *p != '\n' && *p != '"' && *p != '\0' &&
               (separator == kAnySeparator ? (*p != ',' && *p != ';' && *p != '\t') : *p != separator))
          ++p;
        if (p > start) {
          const std::size_t n = static_cast<std::size_t>(p - start);
          // bytes also counts what was dropped and may already exceed the limit, so a plain
          // subtraction would wrap around. The room in the field below cannot, since no field is
          // kept beyond its limit.
          const std::size_t room = UnitsTableLimits::kMaxRowBytes > bytes ? UnitsTableLimits::kMaxRowBytes - bytes : 0;
          const std::size_t fieldRoom = UnitsTableLimits::kMaxFieldBytes - (text.size() - fieldStart);
          const std::size_t keep = std::min({n, room, fieldRoom});
          text.append(start, keep);
          if (keep < n && keep == fieldRoom) fieldTooLong = true;
          bytes += n;
          if (bytes > UnitsTableLimits::kMaxRowBytes) tooLong = true;
          pos += n;
          any = true;
          // A quote later in this field is now an ordinary character: a"b keeps its quote.
          fieldEmpty = false;
          continue;
        }
      }
      const int c = Get();
      if (c < 0) {
        if (quoted) unclosed = true;
        // After a final newline nothing is left, so no empty record follows the last line.
        if (!any) return false;
        endField(0);
        break;
      }
      any = true;
      if (quoted) {
        if (c == '"') {
          // Two quotes inside a quoted field stand for one, so "a""b" reads as a"b. Peek can load
          // the next block, so the pair may lie across two blocks.
          if (Peek() == '"') {
            Get();
            add('"');
          } else {
            // Text between the closing quote and the separator is added to the field: "a"b reads
            // as ab.
            quoted = false;
          }
        } else {
          // Inside quotes a newline is content and does not end the record, but it still counts as
          // a line.
          if (c == '\n') ++line;
          add(static_cast<char>(c));
        }
        continue;
      }
      if (c == '\n') {
        ++line;
        // Drops the carriage return of a line ending in CR LF; the size test keeps it from
        // touching the field before.
        if (text.size() > fieldStart && text.back() == '\r') text.pop_back();
        endField(0);
        break;
      }
      if (c == '"' && fieldEmpty) {
        quoted = true;
        fieldEmpty = false;
        continue;
      }
      if (separator == kAnySeparator ? (c == ',' || c == ';' || c == '\t') : c == separator) {
        endField(static_cast<char>(c));
        continue;
      }
      fieldEmpty = false;
      // Reached by what the step above stops at and does not otherwise handle, a NUL or a quote
      // within a field, and by the first byte of a new block.
      add(static_cast<char>(c));
    }
    return true;
  }

  // A record of one empty unquoted field: a blank line.
  bool Blank() const { return fieldCount == 1 && fields[0].second == 0 && !unclosed; }

  // The pointers hold only until the next ReadRecord, and i must be below fields.size(), which can
  // be less than fieldCount.
  std::pair<const char*, const char*> Field(std::size_t i) const {
    const char* p = text.data() + fields[i].first;
    return {p, p + fields[i].second};
  }
  std::string FieldText(std::size_t i) const { return std::string(Field(i).first, Field(i).second); }
};

CUnitsReader::CUnitsReader(std::istream& in, bool decimalComma) : impl_(new Impl(in, decimalComma)) {}

CUnitsReader::~CUnitsReader() { delete impl_; }

bool CUnitsReader::ReadHeader(std::string& error) {
  Impl& r = *impl_;
  r.SkipByteOrderMark();
  bool read = false;
  // Skips blank lines before the header and keeps one field more than allowed, so that too many
  // columns show up below.
  while ((read = r.ReadRecord(Impl::kAnySeparator, UnitsTableLimits::kMaxColumns + 1)) && r.Blank()) {
  }
  if (!read) {
    // A failed read also looks like the end of the input, so the stream is asked which it was.
    error = r.in.bad() ? "the table cannot be read" : "the table is empty: it has no header line";
    return false;
  }
  if (r.tooLong) {
    error = "the header line is longer than " + std::to_string(UnitsTableLimits::kMaxRowBytes) + " bytes";
    return false;
  }
  if (r.nul) {
    error = "the header line holds a NUL byte: this is no text table";
    return false;
  }
  if (r.unclosed) {
    error = "a quoted column name of the header line is not closed";
    return false;
  }
  // The separator the header holds most of; a comma for a header of one column.
  std::size_t counts[3] = {0, 0, 0};
  const char separators[3] = {',', ';', '\t'};
  for (char by : r.endedBy)
    for (int s = 0; s < 3; ++s) counts[s] += by == separators[s] ? 1 : 0;
  // max_element returns the first of equal counts, so a comma wins a tie, and also a header with
  // no separator at all.
  const int chosen = static_cast<int>(std::max_element(counts, counts + 3) - counts);
  header_ = UnitsHeader();
  header_.separator = separators[chosen];
  // Fields ended by another separator belong to the next name.
  std::vector<std::string> names(1);
  for (std::size_t i = 0; i < r.fields.size(); ++i) {
    // In "name;sigci, lab;gsi" the semicolon wins by two to one, and the pieces "sigci" and " lab"
    // are joined again with their comma. Separators inside quotes are never split here and so are
    // not counted.
    names.back() += r.FieldText(i);
    if (r.endedBy[i] == header_.separator) names.emplace_back();
    else if (r.endedBy[i] != 0) names.back() += r.endedBy[i];
  }
  if (names.size() > UnitsTableLimits::kMaxColumns) {
    error = "the header has more than " + std::to_string(UnitsTableLimits::kMaxColumns) + " columns";
    return false;
  }
  // With commas between the fields, "1,5" could be one number or two fields.
  if (r.decimalComma && header_.separator != ';') {
    error = std::string("a decimal comma is read only in a table separated by semicolons; this one is separated by ") +
            (header_.separator == ',' ? "commas" : "tabs");
    return false;
  }
  // Next holds every row against this number of fields.
  header_.fieldCount = names.size();
  std::vector<std::string> matched;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = MatchedName(names[i]);
    // Compares the names as matched, so "d" and "D (m)" are the same column. Two columns with
    // empty names count as a repeat too.
    if (std::find(matched.begin(), matched.end(), name) != matched.end()) {
      error = "the column \"" + QuotedField(names[i].data(), names[i].data() + names[i].size()) +
              "\" appears twice in the header";
      return false;
    }
    matched.push_back(name);
    int column = -1;
    for (int k = 0; k < kTableColumnCount; ++k)
      if (name == kTableColumnNames[k]) column = k;
    if (column >= 0) {
      header_.known[static_cast<std::size_t>(column)] = static_cast<int>(i);
    } else if (!IsOutputName(name)) {
      // passIndex and passNames run in parallel; Next fills a row's passed texts in the same
      // order. The name is kept as given, with its unit and capitals.
      header_.passIndex.push_back(static_cast<int>(i));
      header_.passNames.push_back(ValidUtf8(names[i]));
    }
  }
  // Checked after the whole header has been read, since the columns may come in any order.
  for (TableColumn required : {TableColumn::kSigci, TableColumn::kGsi, TableColumn::kMi})
    if (!header_.Has(required)) {
      error = std::string("the table has no column \"") + kTableColumnNames[static_cast<int>(required)] + "\"";
      return false;
    }
  return true;
}

bool CUnitsReader::NextUnits(std::optional<int>& units) {
  Impl& r = *impl_;
  const int column = header_.known[static_cast<int>(TableColumn::kUnits)];
  const std::size_t keep = column < 0 ? 0 : static_cast<std::size_t>(column) + 1;
  do {
    if (!r.ReadRecord(header_.separator, keep)) return false;
  } while (r.Blank());
  // A table without the column, or a row with a blank field, is in MPa, as in Next.
  units = kUnitsMPa;
  if (column < 0) return true;
  if (r.fields.size() <= static_cast<std::size_t>(column)) {
    // No value means that the row's unit system is unknown, because the row is too short or the
    // word is not recognised. The return value is false only at the end of the input.
    units.reset();
    return true;
  }
  const auto [first, last] = Trimmed(r.Field(static_cast<std::size_t>(column)).first,
                                     r.Field(static_cast<std::size_t>(column)).second);
  if (first == last) return true;
  const int u = ReadChoice(first, last, UnitSystemNamed);
  if (u < 0) units.reset();
  else units = u;
  return true;
}

bool CUnitsReader::Next(UnitRow& row) {
  Impl& r = *impl_;
  // One field past the header's, to tell a row with too many.
  do {
    if (!r.ReadRecord(header_.separator, header_.fieldCount + 1)) return false;
  } while (r.Blank());
  // The caller may pass the same row again and again, so everything left from the row before is
  // reset here.
  row.line = r.startLine;
  row.status.clear();
  row.given.clear();
  row.name.clear();
  row.inputs = NewAnalysisInputs(kUnitsMPa);
  row.passed.resize(header_.passNames.size());
  const std::size_t have = r.fields.size();
  // Checks the whole record at once, so that the usual valid row is copied below without repair.
  bool utf8 = IsUtf8(r.text);
  const auto textOf = [&](int index, std::string& out) {
    if (index < 0 || static_cast<std::size_t>(index) >= have) {
      out.clear();
      return;
    }
    const auto [first, last] = r.Field(static_cast<std::size_t>(index));
    if (utf8) out.assign(first, last);
    else out = ValidUtf8(std::string(first, last));
  };
  // The name and the passed-through texts are filled before any check, so a refused row still
  // carries them.
  textOf(header_.known[static_cast<int>(TableColumn::kName)], row.name);
  for (std::size_t p = 0; p < header_.passIndex.size(); ++p) textOf(header_.passIndex[p], row.passed[p]);

  std::string& status = row.status;
  // The first fault found is the one reported. Faults that upset the cutting into fields come
  // before the field count, which they could make misleading.
  if (r.tooLong) status = "the row is longer than " + std::to_string(UnitsTableLimits::kMaxRowBytes) + " bytes.";
  else if (r.fieldTooLong)
    status = "a field of the row is longer than " + std::to_string(UnitsTableLimits::kMaxFieldBytes) + " bytes.";
  else if (r.unclosed) status = "a quoted field is not closed before the end of the table.";
  else if (r.nul) status = "the row holds a NUL byte.";
  else if (!utf8) status = "the row is not UTF-8 text.";
  else if (r.fieldCount < header_.fieldCount)
    status = "the row has " + Plural(r.fieldCount, "field", "fields") + "; the header has " +
             std::to_string(header_.fieldCount) + ".";
  else if (r.fieldCount > header_.fieldCount) {
    // Empty fields after the last column (a spreadsheet's trailing separators) are no data.
    bool extra = r.dataPastFields;
    for (std::size_t i = header_.fieldCount; i < have && !extra; ++i)
      extra = Trimmed(r.Field(i).first, r.Field(i).second).first != Trimmed(r.Field(i).first, r.Field(i).second).second;
    if (extra)
      status = "the row has " + Plural(r.fieldCount, "field", "fields") + "; the header has " +
               std::to_string(header_.fieldCount) + ".";
  }

  // The field of a known column, trimmed; empty when the table or row lacks it.
  const auto fieldOf = [&](TableColumn column) -> std::pair<const char*, const char*> {
    const int index = header_.known[static_cast<int>(column)];
    if (index < 0 || static_cast<std::size_t>(index) >= have) return {nullptr, nullptr};
    return Trimmed(r.Field(static_cast<std::size_t>(index)).first, r.Field(static_cast<std::size_t>(index)).second);
  };

  if (status.empty()) {
    // The units are read before the numbers because the default values depend on them.
    int units = kUnitsMPa;
    if (const auto [first, last] = fieldOf(TableColumn::kUnits); first != last) {
      units = ReadChoice(first, last, UnitSystemNamed);
      if (units < 0)
        status = NotAUnitSystemText("\"" + QuotedField(first, last) + "\"");
    }
    // The MPa defaults set above are replaced by those of the row's own unit system, so a column
    // left out gets a value in the right unit.
    AnalysisInputs& in = row.inputs;
    in = NewAnalysisInputs(units);
    in.units = units < 0 ? kUnitsMPa : units;
    if (const auto [first, last] = fieldOf(TableColumn::kApplication); status.empty() && first != last) {
      // Settled before the numbers, because CheckInput is given the application along with the
      // field.
      const int application = ReadChoice(first, last, ApplicationNamed);
      if (application < 0)
        status = NotAnApplicationText("\"" + QuotedField(first, last) + "\"");
      else in.application = static_cast<Application>(application);
    }
    for (int k = 0; k < kTableColumnCount && status.empty(); ++k) {
      const TableColumn column = static_cast<TableColumn>(k);
      InputField field;
      if (!FieldOf(column, field)) continue;
      const auto [first, last] = fieldOf(column);
      // A blank optional field keeps its default. A blank required one goes on to ReadNumber,
      // which finds no number, and the row is refused.
      const bool required = column == TableColumn::kSigci || column == TableColumn::kGsi || column == TableColumn::kMi;
      if (first == last && !required) continue;
      double value = 0;
      const NumberRead read = ReadNumber(first, last, r.decimalComma, value);
      if (read != NumberRead::kNumber) {
        const std::string typed = QuotedField(first, last);
        // Infinity and NaN stand for the two kinds of failure, and the function passed along shows
        // the text as typed in their place. CheckInput must refuse both for every field, since its
        // result is used untested.
        const double shown = read == NumberRead::kOutOfRange ? std::numeric_limits<double>::infinity()
                                                             : std::numeric_limits<double>::quiet_NaN();
        const auto refusal = CheckInput(field, in.application, shown,
                                                 [&typed](InputField, double) { return typed; });
        status = refusal->Text();
        // The hint appears only where the option would be accepted: "30,5" in a table separated by
        // semicolons.
        if (read == NumberRead::kNotANumber && header_.separator == ';' && !r.decimalComma &&
            std::find(first, last, ',') != last)
          status += " (A decimal comma is read with --decimal-comma.)";
        break;
      }
      // A number that could be read is stored as it is; this function does not check its range.
      switch (field) {
        case InputField::kSigci: in.sigci = value; break;
        case InputField::kGSI: in.GSI = value; break;
        case InputField::kMi: in.mi = value; break;
        case InputField::kD: in.D = value; break;
        case InputField::kSig3max: in.sig3max = value; break;
        case InputField::kUnitWeight: in.unitWeight = value; break;
        case InputField::kHeight: in.height = value; break;
      }
    }
  }
  if (!status.empty()) {
    // One text for each known column, in the order of kTableColumnNames, empty where the table or
    // row lacks it. For a row that was read, given stays empty.
    row.given.resize(kTableColumnCount);
    for (int k = 0; k < kTableColumnCount; ++k) textOf(header_.known[static_cast<std::size_t>(k)], row.given[static_cast<std::size_t>(k)]);
  }
  return true;
}

bool ReadUnitsTable(std::istream& in, bool decimalComma, UnitsTable& table, std::string& error, std::size_t maxRows) {
  CUnitsReader reader(in, decimalComma);
  if (!reader.ReadHeader(error)) return false;
  // table is changed from here on, so after a failure it may hold a part of the rows.
  table.header = reader.Header();
  table.rows.clear();
  UnitRow row;
  while (reader.Next(row)) {
    // Tested before the row is added, so exactly maxRows rows are accepted and the next one fails
    // the reading. Refused rows count too.
    if (table.rows.size() == maxRows) {
      error = "the table has more than " + std::to_string(maxRows) + " rows";
      return false;
    }
    table.rows.push_back(row);
  }
  // The reader takes a failed read for the end of the input; without this test a table cut short
  // would pass as complete.
  if (in.bad()) {
    error = "the table cannot be read";
    return false;
  }
  return true;
}

bool ReadUnitsFile(const std::string& path, bool decimalComma, UnitsTable& table, std::string& error,
                   std::size_t maxRows) {
  CInputFile file;
  if (!file.Open(path, error)) return false;
  // Read into a local table and moved out only after both checks, so the caller's table is
  // unchanged on failure.
  UnitsTable read;
  if (!ReadUnitsTable(file.Stream(), decimalComma, read, error, maxRows)) return false;
  if (!file.ReadSucceeded(error)) return false;
  table = std::move(read);
  return true;
}

bool CommonUnitSystem(std::istream& in, bool decimalComma, std::optional<int>& units, std::string& error) {
  CUnitsReader reader(in, decimalComma);
  if (!reader.ReadHeader(error)) return false;
  // A table without rows, or with no row whose units can be read, counts as MPa.
  units = kUnitsMPa;
  bool first = true;
  std::optional<int> row;
  while (reader.NextUnits(row)) {
    // A row whose units cannot be read has no say in the answer.
    if (!row) continue;
    // For MPa, ksf, MPa the second row clears units, and the third leaves it empty because first
    // is false by then. The loop reads the stream to its end, so reading the rows afterwards needs
    // it from the start again.
    if (first) units = row;
    else if (units && units != row) units.reset();
    first = false;
  }
  return true;
}
