// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A write-only QIODevice over an open file descriptor that keeps the system's
// reason when a write fails. QFile returns the short count of a write that
// stopped part way (a full disk) and records no error, so an image writer on a
// QFile can only say "Unknown error".

#include <QIODevice>

class CFileDescriptorDevice : public QIODevice {
 public:
  // Opens the device for writing; the descriptor stays the caller's to close.
  explicit CFileDescriptorDevice(int fd);

  bool isSequential() const override { return true; }
  // 0, or the errno of the first failed write (errorString() gives its text).
  int SystemError() const { return error_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  int fd_;
  int error_ = 0;
};
