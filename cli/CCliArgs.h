// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Options of one quarzel-cli command, parsed with CLI11: positional words,
// "--name value" and "--name=value" pairs and bare "--flag"s, "--" ending the
// options (every word after it is positional, "-" included), and "-h"/"--help"
// for the command's own help. Each command declares what it accepts, with the
// text its help shows; values stay text until the command reads them through
// Real and Integer, so every number is checked in one way and in the C locale.

#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

class CCliArgs {
 public:
  // `command`: the command word ("render"); `description`: the help text above
  // the option list (the command's usage lines and notes).
  CCliArgs(const std::string& command, const std::string& description);
  ~CCliArgs();
  CCliArgs(const CCliArgs&) = delete;
  CCliArgs& operator=(const CCliArgs&) = delete;

  // An option that takes a value, shown in the help as "--name PLACEHOLDER".
  void Value(const std::string& name, const std::string& placeholder, const std::string& help);
  // An option that takes none.
  void Flag(const std::string& name, const std::string& help);
  // The positional words the command takes, for the help; a command that
  // declares none refuses any ("unexpected argument").
  void Words(const std::string& placeholder, const std::string& help);

  // -1 when the words were parsed; 0 when the command's help was asked for
  // (and printed); otherwise the usage status, the reason told.
  int Parse(const std::vector<std::string>& words);

  const std::vector<std::string>& Positional() const { return positional_; }
  bool Has(const std::string& name) const;
  std::string Text(const std::string& name, const std::string& fallback) const;

  // A finite real number; false with a reason when present and not one.
  bool Real(const std::string& name, double& value, std::string& error) const;
  // An integer in [low, high]; false with a reason when present and not one.
  bool Integer(const std::string& name, long low, long high, long& value, std::string& error) const;

 private:
  struct Declared;
  std::unique_ptr<CLI::App> app_;
  std::vector<std::unique_ptr<Declared>> declared_;
  bool takesWords_ = false;
  std::vector<std::string> positional_;
};
