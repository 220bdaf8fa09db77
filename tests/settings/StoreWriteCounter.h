// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts how often a settings file is written, through the kernel's file-change
// notices: every write of an INI store in a writable folder ends by renaming a new
// copy over the file, whatever it holds. (The store also opens the file itself for
// writing to read it, so a close after writing counts nothing.) The renames away
// from the new copies' own names are watched too: the kernel merges identical
// notices that follow each other unread, and those keep the renames apart.

#include <sys/inotify.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <cerrno>

class StoreWriteCounter {
 public:
  // `file` need not exist yet; its folder must.
  explicit StoreWriteCounter(const QString& file)
      : name_(QFileInfo(file).fileName().toLocal8Bit()), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0)
      watch_ = inotify_add_watch(fd_, QFileInfo(file).absolutePath().toLocal8Bit().constData(),
                                 IN_MOVED_FROM | IN_MOVED_TO);
  }
  ~StoreWriteCounter() {
    if (fd_ >= 0) close(fd_);
  }
  StoreWriteCounter(const StoreWriteCounter&) = delete;
  StoreWriteCounter& operator=(const StoreWriteCounter&) = delete;

  bool IsWatching() const { return fd_ >= 0 && watch_ >= 0; }

  // Writes of the file since the last call.
  int Writes() {
    int writes = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_MOVED_TO) && event->len > 0 && name_ == event->name) ++writes;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return writes;
  }

 private:
  QByteArray name_;
  int fd_;
  int watch_ = -1;
};
