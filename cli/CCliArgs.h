#pragma once
// Options of one quarzel-cli command: positional words and "--name value" pairs
// (or bare "--flag"s), checked against what the command accepts.

#include <map>
#include <set>
#include <string>
#include <vector>

class CCliArgs {
 public:
  // Parses args (after the command word). valued: options that take a value;
  // flags: options that take none. Returns false with a reason on a usage error.
  bool Parse(const std::vector<std::string>& args, const std::set<std::string>& valued,
             const std::set<std::string>& flags, std::string& error);

  const std::vector<std::string>& Positional() const { return positional_; }
  bool Has(const std::string& name) const { return values_.count(name) > 0 || flags_.count(name) > 0; }
  std::string Text(const std::string& name, const std::string& fallback) const;

  // A finite real number; false with a reason when present and not one.
  bool Real(const std::string& name, double& value, std::string& error) const;
  // An integer in [low, high]; false with a reason when present and not one.
  bool Integer(const std::string& name, long low, long high, long& value, std::string& error) const;

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::string> values_;
  std::set<std::string> flags_;
};
