// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CCliArgs.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "cli/CliCommands.h"
#include "model/CNumericLocale.h"

struct CCliArgs::Declared {
  std::string name;
  bool flag = false;
  std::string value;
  CLI::Option* option = nullptr;
};

CCliArgs::CCliArgs(const std::string& command, const std::string& description)
    : app_(std::make_unique<CLI::App>(description, "quarzel-cli " + command)) {
  app_->set_help_flag("-h,--help", "Show this help and exit");
  // Unknown options come back as remaining words, so that the message is ours.
  app_->allow_extras();
  app_->footer(kExitStatusNote);
}

CCliArgs::~CCliArgs() = default;

void CCliArgs::Value(const std::string& name, const std::string& placeholder, const std::string& help) {
  auto declared = std::make_unique<Declared>();
  declared->name = name;
  // A repeated option keeps its last value, as a shell script's override expects.
  declared->option = app_->add_option("--" + name, declared->value, help)
                         ->type_name(placeholder)
                         ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  declared_.push_back(std::move(declared));
}

void CCliArgs::Flag(const std::string& name, const std::string& help) {
  auto declared = std::make_unique<Declared>();
  declared->name = name;
  declared->flag = true;
  declared->option = app_->add_flag("--" + name, help);
  declared_.push_back(std::move(declared));
}

void CCliArgs::Words(const std::string& placeholder, const std::string& help) {
  takesWords_ = true;
  // Every positional word, before and after "--".
  app_->add_option("FILES", positional_, help)->expected(0, -1)->type_name(placeholder);
}

int CCliArgs::Parse(const std::vector<std::string>& words) {
  // CLI11 takes the words last first.
  std::vector<std::string> reversed(words.rbegin(), words.rend());
  try {
    app_->parse(reversed);
  } catch (const CLI::CallForHelp&) {
    const std::string help = app_->help();
    if (!WriteStdout(help)) return Failure("cannot write to standard output");
    return 0;
  } catch (const CLI::ArgumentMismatch& e) {
    // "--gsi: 1 required TEXT missing": the option named before the colon.
    const std::string what = e.what();
    const std::size_t colon = what.find(':');
    return UsageError("option " + (colon == std::string::npos ? what : what.substr(0, colon)) + " needs a value");
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what());
  }
  // What CLI11 did not take: unknown options, the "--" that ended the
  // options, and the words of a command that takes none.
  bool ended = false;
  for (const std::string& extra : app_->remaining()) {
    if (extra == "--" && !ended) {
      ended = true;
      continue;
    }
    if (!ended && extra.size() > 1 && extra[0] == '-') return UsageError("unknown option " + extra);
    positional_.push_back(extra);
  }
  if (!takesWords_ && !positional_.empty()) return UsageError("unexpected argument \"" + positional_[0] + "\"");
  return -1;
}

bool CCliArgs::Has(const std::string& name) const {
  for (const auto& declared : declared_)
    if (declared->name == name) return declared->option->count() > 0;
  return false;
}

std::string CCliArgs::Text(const std::string& name, const std::string& fallback) const {
  for (const auto& declared : declared_)
    if (declared->name == name && !declared->flag && declared->option->count() > 0) return declared->value;
  return fallback;
}

bool CCliArgs::Real(const std::string& name, double& value, std::string& error) const {
  if (!Has(name)) return true;
  const std::string text = Text(name, "");
  if (!ParseFiniteReal(text, value)) {
    error = "--" + name + " needs a finite number, not \"" + text + "\"";
    return false;
  }
  return true;
}

bool CCliArgs::Integer(const std::string& name, long low, long high, long& value, std::string& error) const {
  if (!Has(name)) return true;
  const std::string text = Text(name, "");
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // Whole words only, as for real numbers: strtol would skip leading blanks.
  const bool blank = !text.empty() && std::isspace(static_cast<unsigned char>(text[0]));
  if (text.empty() || blank || end != text.c_str() + text.size() || errno == ERANGE || v < low || v > high) {
    error = "--" + name + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
            ", not \"" + text + "\"";
    return false;
  }
  value = v;
  return true;
}
