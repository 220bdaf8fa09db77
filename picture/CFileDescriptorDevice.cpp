// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/CFileDescriptorDevice.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Hands the bytes of a QIODevice straight to a file descriptor, unbuffered, so a failed write
// shows in the call that made it.
CFileDescriptorDevice::CFileDescriptorDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

qint64 CFileDescriptorDevice::writeData(const char* data, qint64 size) {
  qint64 done = 0;
  while (done < size) {
    // A partial write is no failure yet: the next turn asks for the rest and meets the reason.
    const ssize_t written = ::write(fd_, data + done, static_cast<size_t>(size - done));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // The whole request fails: a short count would leave the reason unsaid.
      error_ = written < 0 ? errno : EIO;
      setErrorString(QString::fromLocal8Bit(std::strerror(error_)));
      return -1;
    }
    done += written;
  }
  return done;
}
