/*
 * Sorts the words of one command into positional words, options with values and bare flags, then
 * hands the values out as text, finite reals or bounded integers. Parse must run first, because
 * the getters read the containers it fills. An absent option is not an error: the number getters
 * return true and leave the caller's variable alone, so callers preset it with a default.
 */
#include "cli/CCliArgs.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "model/CNumericLocale.h"

bool CCliArgs::Parse(const std::vector<std::string>& args, const std::set<std::string>& valued,
                     const std::set<std::string>& flags, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The size test leaves a lone "--" positional, as are single-dash words such as "-5".
    if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
      const std::string name = a.substr(2);
      if (flags.count(name)) {
        flags_.insert(name);
      } else if (valued.count(name)) {
        if (i + 1 >= args.size()) {
          error = "option --" + name + " needs a value";
          return false;
        }
        // The next word is taken whatever it looks like, so negative numbers work; a repeated
        // option keeps its last value.
        values_[name] = args[++i];
      } else {
        error = "unknown option " + a;
        return false;
      }
    } else {
      positional_.push_back(a);
    }
  }
  return true;
}

std::string CCliArgs::Text(const std::string& name, const std::string& fallback) const {
  const auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

bool CCliArgs::Real(const std::string& name, double& value, std::string& error) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return true;
  if (!ParseFiniteReal(it->second, value)) {
    error = "--" + name + " needs a finite number, not \"" + it->second + "\"";
    return false;
  }
  return true;
}

bool CCliArgs::Integer(const std::string& name, long low, long high, long& value, std::string& error) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return true;
  const std::string& text = it->second;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // Whole words only, as for real numbers: strtol would skip leading blanks.
  const bool blank = !text.empty() && std::isspace(static_cast<unsigned char>(text[0]));
  // The end check refuses "12x"; ERANGE catches overflow, which strtol clamps.
  if (text.empty() || blank || end != text.c_str() + text.size() || errno == ERANGE || v < low || v > high) {
    error = "--" + name + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
            ", not \"" + text + "\"";
    return false;
  }
  value = v;
  return true;
}
