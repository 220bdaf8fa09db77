// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reason the readers and the safe writer give for a path that is not a
// regular file: the system's text for a folder, ours for anything else
// (devices, FIFOs, sockets), which the system has no text for.

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>

constexpr char kNotARegularFile[] = "not a regular file";

inline std::string RefusalOf(const struct stat& info) {
  return S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : kNotARegularFile;
}
