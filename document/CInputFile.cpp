// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CInputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/FileRefusal.h"

CInputFile::CInputFile() : stream_(this) {}

CInputFile::~CInputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool CInputFile::Open(const std::string& path, std::string& error) {
  if (path == kStandardInput) return OpenStandardInput(error);
  // Looked at before it is opened: opening a FIFO waits for a writer, and
  // opening some devices does something by itself.
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = RefusalOf(info);
    return false;
  }
  // Non-blocking and checked again, should the name have been replaced meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = S_ISREG(info.st_mode) ? std::strerror(errno) : RefusalOf(info);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

bool CInputFile::OpenStandardInput(std::string& error) {
  // The name would open what standard input is; a pipe or a terminal is no
  // regular file, yet it ends, and is read once from where it stands.
  struct stat info;
  if (::fstat(STDIN_FILENO, &info) != 0) {
    error = std::strerror(errno);
    return false;
  }
  const bool terminal = S_ISCHR(info.st_mode) && ::isatty(STDIN_FILENO);
  if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode) && !terminal) {
    error = RefusalOf(info);
    return false;
  }
  const int fd = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  fd_ = fd;
  return true;
}

CInputFile::int_type CInputFile::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd_ < 0 || readError_ != 0) return traits_type::eof();
  ssize_t got;
  do {
    got = ::read(fd_, buffer_, sizeof buffer_);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    if (got < 0) readError_ = errno;
    return traits_type::eof();
  }
  setg(buffer_, buffer_, buffer_ + got);
  return traits_type::to_int_type(*gptr());
}

bool CInputFile::ReadSucceeded(std::string& error) const {
  if (readError_ == 0) return true;
  error = std::strerror(readError_);
  return false;
}
