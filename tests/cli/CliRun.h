// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs quarzel-cli as a script would, in a German locale (numbers must still
// be written and read with a decimal point), and keeps what it said.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace quarzel_test {

// A folder of this test process's own, so that runs of the tests in other
// builds at the same time never share a file; removed when the process ends.
inline const std::string& ScratchDir() {
  static const std::string dir = [] {
    std::string name = testing::TempDir() + "/quarzel-cli-test-XXXXXX";
    if (!mkdtemp(name.data())) std::abort();
    return name;
  }();
  static const struct Remover {
    ~Remover() {  // best effort
      if (std::system(("chmod -R u+rwx '" + dir + "' 2>/dev/null; rm -rf '" + dir + "'").c_str()) != 0) return;
    }
  } remover;
  return dir;
}

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// `args` as a shell would split them; single-quote paths.
inline CliRun RunCli(const std::string& args) {
  const std::string errFile = ScratchDir() + "/cli-stderr.txt";
  const std::string command = std::string("LC_ALL=de_DE.UTF-8 '") + QUARZEL_CLI + "' " + args + " 2>'" + errFile + "'";
  CliRun run{-1, "", ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buf;
  size_t got;
  while ((got = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), got);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream err(errFile);
  std::ostringstream s;
  s << err.rdbuf();
  run.err = s.str();
  unlink(errFile.c_str());
  return run;
}

}  // namespace quarzel_test
