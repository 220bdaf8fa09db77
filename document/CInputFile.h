// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file opened for reading by the document and laboratory-data readers.
// Only a regular file is opened: a folder, a device (/dev/zero), a FIFO or a
// socket would make a reader wait or read for ever. The file is read through
// a plain descriptor, and a failed read ends the stream like its end, with
// the reason kept for ReadSucceeded.

#include <istream>
#include <streambuf>
#include <string>

// The name that opens standard input.
constexpr char kStandardInput[] = "/dev/stdin";

class CInputFile : private std::streambuf {
 public:
  CInputFile();
  ~CInputFile() override;
  CInputFile(const CInputFile&) = delete;
  CInputFile& operator=(const CInputFile&) = delete;

  // False with the reason in `error`: the system's ("No such file or
  // directory", "Is a directory") or "not a regular file". The name
  // kStandardInput reads standard input as it is: a regular file, a pipe, a
  // socket or a terminal (read to its end of file), never another device.
  bool Open(const std::string& path, std::string& error);
  std::istream& Stream() { return stream_; }
  // After reading: false with the system's reason when a read failed.
  bool ReadSucceeded(std::string& error) const;

 private:
  bool OpenStandardInput(std::string& error);
  int_type underflow() override;

  int fd_ = -1;
  int readError_ = 0;
  char buffer_[1 << 16];
  std::istream stream_;
};
