// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/CSafeFileWriter.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "document/FileRefusal.h"

namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
// Room left in a file name for the temporary file's dot and suffix.
constexpr std::size_t kMaxTemporaryStem = 200;

std::string Reason(int err) { return std::strerror(err); }

std::string FolderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What one symbolic link holds; false with errno set.
bool ReadLink(const std::string& path, std::string& text) {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    const ssize_t got = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (got < 0) return false;
    if (static_cast<std::size_t>(got) < buffer.size()) {
      text.assign(buffer.data(), static_cast<std::size_t>(got));
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

// Follows symbolic links to the file a write lands on, also when the last link
// names a file that does not exist yet (realpath would give up there).
bool ResolveLinks(const std::string& path, std::string& target, std::string& error) {
  target = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    if (hop == kMaxLinkHops) break;
    std::string link;
    if (!ReadLink(target, link)) {
      error = Reason(errno);
      return false;
    }
    target = !link.empty() && link[0] == '/' ? link : FolderOf(target) + "/" + link;
  }
  error = Reason(ELOOP);
  return false;
}

// The existing target opened for writing, which proves the user may write it
// and serves the in-place route. True with fd -1 when there is no such file.
bool OpenExisting(const std::string& target, int& fd, struct stat& info, std::string& error) {
  fd = -1;
  if (::stat(target.c_str(), &info) != 0) {
    if (errno == ENOENT) return true;
    error = Reason(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = RefusalOf(info);
    return false;
  }
  // Non-blocking, so that a name turned into a FIFO meanwhile cannot make the
  // open wait; the descriptor is checked once more below.
  fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = Reason(errno);
    return false;
  }
  struct stat opened;
  const bool statted = ::fstat(fd, &opened) == 0;
  const int err = errno;
  if (statted && S_ISREG(opened.st_mode)) {
    info = opened;
    return true;
  }
  ::close(fd);
  fd = -1;
  error = statted ? RefusalOf(opened) : Reason(err);
  return false;
}

// "<folder>/.<name>.XXXXXX", created empty with mode 0600; -1 with errno set.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& path) {
  std::string pattern = folder + "/." + name.substr(0, kMaxTemporaryStem) + ".XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  if (fd >= 0) path = buffer.data();
  return fd;
}

std::string SystemTemporaryFolder() {
  const char* dir = std::getenv("TMPDIR");
  return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Gives a new file the old file's owner and group; false when the user may not.
bool GiveOwnership(int fd, const struct stat& old) {
  struct stat made;
  if (::fstat(fd, &made) != 0) return false;
  if (made.st_uid == old.st_uid && made.st_gid == old.st_gid) return true;
  return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

// 0, or the errno of the failed write.
int WriteAt(int fd, const char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t written = ::pwrite(fd, data, size, offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;
    data += written;
    size -= static_cast<std::size_t>(written);
    offset += written;
  }
  return 0;
}

int CopyInto(int source, int fd, off_t size) {
  std::vector<char> buffer(1 << 16);
  for (off_t offset = 0; offset < size;) {
    const ssize_t got = ::pread(source, buffer.data(), buffer.size(), offset);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return EIO;  // the file is shorter than it was a moment ago
    const int err = WriteAt(fd, buffer.data(), static_cast<std::size_t>(got), offset);
    if (err != 0) return err;
    offset += got;
  }
  return 0;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done; a folder that cannot be synced changes nothing
  ::close(fd);
}

// The new contents: either bytes or a producer.
struct Contents {
  const std::string* bytes;
  const FileProducer* produce;
};

// Fills an empty temporary file.
bool Fill(int fd, const std::string& path, const Contents& contents, std::string& error) {
  if (contents.bytes != nullptr) {
    const int err = WriteAt(fd, contents.bytes->data(), contents.bytes->size(), 0);
    if (err != 0) error = Reason(err);
    return err == 0;
  }
  std::string reason;
  if (!(*contents.produce)(fd, path, reason)) {
    error = reason.empty() ? "the contents could not be written" : reason;
    return false;
  }
  struct stat byFd, byPath;
  if (::fstat(fd, &byFd) != 0 || ::stat(path.c_str(), &byPath) != 0 || byFd.st_ino != byPath.st_ino ||
      byFd.st_dev != byPath.st_dev) {
    error = "the temporary file was replaced while it was written";
    return false;
  }
  return true;
}

bool ReplaceByRename(int fd, const std::string& temp, const std::string& target, mode_t mode,
                     const Contents& contents, std::string& error) {
  bool ok = Fill(fd, temp, contents, error);
  int err = 0;
  if (ok && ::fchmod(fd, mode) != 0) err = errno;
  if (ok && err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && ok && err == 0) err = errno;
  if (ok && err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ok = false;
    error = Reason(err);
  }
  if (!ok) ::unlink(temp.c_str());
  else SyncFolder(FolderOf(target));
  return ok;
}

// Rewrites the open file `fd` with the new contents. A producer fills a
// temporary file first (beside the target when the folder allows it, else in
// the system's temporary folder), whose bytes are then copied in.
bool RewriteInPlace(int fd, const std::string& folder, const std::string& name, const Contents& contents,
                    std::string& error) {
  int source = -1;
  off_t size = 0;
  if (contents.bytes != nullptr) {
    size = static_cast<off_t>(contents.bytes->size());
  } else {
    std::string scratch;
    source = CreateTemporary(folder, name, scratch);
    if (source < 0) source = CreateTemporary(SystemTemporaryFolder(), name, scratch);
    if (source < 0) {
      error = Reason(errno);
      return false;
    }
    const bool filled = Fill(source, scratch, contents, error);
    ::unlink(scratch.c_str());
    struct stat info;
    if (filled && ::fstat(source, &info) != 0) error = Reason(errno);
    if (!filled || !error.empty()) {
      ::close(source);
      return false;
    }
    size = info.st_size;
  }

  // Room first: a full disk or a size limit fails here, before the old
  // contents are touched. A file system without reservations goes on without.
  int err = 0;
  if (size > 0 && ::fallocate(fd, 0, 0, size) != 0 && errno != EOPNOTSUPP) err = errno;
  if (err == 0)
    err = source < 0 ? WriteAt(fd, contents.bytes->data(), contents.bytes->size(), 0) : CopyInto(source, fd, size);
  if (err == 0 && ::ftruncate(fd, size) != 0) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (source >= 0) ::close(source);
  if (err != 0) error = Reason(err);
  return err == 0;
}

bool Write(const std::string& path, const Contents& contents, std::string& error) {
  std::string target;
  if (!ResolveLinks(path, target, error)) return false;
  const std::string folder = FolderOf(target);
  const std::string name = NameOf(target);
  if (name.empty()) {
    error = Reason(EISDIR);
    return false;
  }

  struct stat old {};
  int existing = -1;
  if (!OpenExisting(target, existing, old, error)) return false;
  const bool exists = existing >= 0;

  // A rename would split a hard link, so such a file is always rewritten in place.
  bool inPlace = exists && old.st_nlink > 1;
  std::string temp;
  int fd = -1;
  if (!inPlace) {
    fd = CreateTemporary(folder, name, temp);
    if (fd < 0) {
      const int err = errno;
      if (!exists || (err != EACCES && err != EPERM)) {
        if (exists) ::close(existing);
        error = Reason(err);
        return false;
      }
      inPlace = true;  // a folder the user may not write
    } else if (exists && !GiveOwnership(fd, old)) {
      ::close(fd);
      ::unlink(temp.c_str());
      inPlace = true;
    }
  }

  if (inPlace) {
    bool ok = RewriteInPlace(existing, folder, name, contents, error);
    if (::close(existing) != 0 && ok) {
      ok = false;
      error = Reason(errno);
    }
    return ok;
  }
  if (exists) ::close(existing);
  return ReplaceByRename(fd, temp, target, exists ? old.st_mode & 07777 : NewFileMode(), contents, error);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  return Write(path, Contents{&bytes, nullptr}, error);
}

bool WriteFileWith(const std::string& path, const FileProducer& produce, std::string& error) {
  return Write(path, Contents{nullptr, &produce}, error);
}

bool WriteAllTo(int fd, const std::string& bytes, std::string& error) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = std::strerror(n < 0 ? errno : EIO);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}
