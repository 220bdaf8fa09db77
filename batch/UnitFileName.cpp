// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/UnitFileName.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

// Turns a unit's name into a file stem and creates a new file under it. UnitFileStem replaces
// characters, trims, cuts and then looks for device names, each step working on what the one
// before left. CreateUnitFile tries numbered names and lets the open call itself decide whether
// one is free, so two writers in one folder cannot be given the same file.
constexpr std::size_t kStemBytes = 100;
// Tries of "STEM-N.EXT" before giving up.
constexpr int kMaxTries = 100000;

bool IsReservedDevice(const std::string& stem) {
  std::string lower;
  // Only the part before the first dot counts, so "Con.v2" is reserved too.
  for (char c : stem.substr(0, stem.find('.'))) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  for (const char* device : {"con", "prn", "aux", "nul"})
    if (lower == device) return true;
  return lower.size() == 4 && (lower.compare(0, 3, "com") == 0 || lower.compare(0, 3, "lpt") == 0) &&
         lower[3] >= '1' && lower[3] <= '9';
}

}  // namespace

std::string UnitFileStem(const std::string& name, long long line) {
  std::string stem;
  for (char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 letters whole.
    stem += (u < 0x20 || u == 0x7f || std::strchr("/\\:*?\"<>|", c) != nullptr) ? '_' : c;
  }
  const std::size_t first = stem.find_first_not_of(" .");
  stem = first == std::string::npos ? std::string() : stem.substr(first, stem.find_last_not_of(" .") - first + 1);
  if (stem.size() > kStemBytes) {
    // Steps back while the first byte to be dropped continues a UTF-8 character: one lying on
    // bytes 99 and 100 goes entirely, leaving 99 bytes.
    std::size_t n = kStemBytes;
    while (n > 0 && (static_cast<unsigned char>(stem[n]) & 0xc0) == 0x80) --n;
    stem.resize(n);
    // The cut can leave a blank or dot at the new end.
    stem.erase(stem.find_last_not_of(" .") + 1);
  }
  if (stem.empty()) return "unit-" + std::to_string(line);
  if (IsReservedDevice(stem)) stem.insert(0, "_");
  return stem;
}

int CreateUnitFile(int folderFd, const std::string& stem, const std::string& extension, std::string& name,
                   std::string& error) {
  for (int n = 1; n <= kMaxTries; ++n) {
    name = stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + "." + extension;
    // O_EXCL fails on any name that exists, a link included, which it never follows.
    const int fd = ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    // Any other failure, such as a folder without write permission, is not cured by another
    // number, so it ends the search.
    if (errno != EEXIST) {
      error = "cannot create " + name + ": " + std::strerror(errno);
      return -1;
    }
  }
  error = "cannot create " + stem + "." + extension + ": every name up to " + std::to_string(kMaxTries) + " is taken";
  return -1;
}
