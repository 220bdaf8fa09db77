// SPDX-License-Identifier: GPL-3.0-or-later
// Saving over existing files: what is refused, what is written in place, and
// what the old file keeps (contents, permissions, owner, group, links).
//
// CI runs as root, and root may write any file whatever its mode, so the
// permission cases run their write in a child process that has dropped to an
// unprivileged user. A full disk is stood in for by a file-size limit in a
// child process: the write then fails with EFBIG the way it fails with ENOSPC.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "document/CSafeFileWriter.h"
#include "tests/TestSupport.h"
#include "tests/UnprivilegedUser.h"

namespace {

using quarzel_test::Slurp;

struct ChildResult {
  bool ok = false;
  std::string error;
};

struct ChildOptions {
  bool unprivileged = false;
  rlim_t fileSizeLimit = RLIM_INFINITY;
};

using quarzel_test::UnprivilegedGid;
using quarzel_test::UnprivilegedUid;

// Runs `write` in a child process and returns what it answered. The child
// talks only through a pipe and _exit: no test assertion runs there.
ChildResult InChild(const ChildOptions& options, const std::function<bool(std::string&)>& write) {
  const std::string reply = quarzel_test::AnswerFromChild([&] {
    std::string error;
    bool ok = true;
    if (options.fileSizeLimit != RLIM_INFINITY) {
      // Past the limit a write fails with EFBIG instead of raising SIGXFSZ.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ok = false, error = "setrlimit failed";
    }
    if (ok && options.unprivileged && !quarzel_test::DropToUnprivilegedUser())
      ok = false, error = "cannot drop privileges";
    if (ok) ok = write(error);
    return (ok ? "1" : "0") + error;
  });
  if (reply.empty() || (reply[0] != '0' && reply[0] != '1')) return {false, "child gave no answer " + reply};
  return {reply[0] == '1', reply.substr(1)};
}

class SafeWriter : public quarzel_test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Open to the unprivileged user of the child processes.
    chmod(dir_.c_str(), 0777);
  }
  static void Put(const std::string& path, const std::string& bytes, mode_t mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    chmod(path.c_str(), mode);
  }
  static struct stat Stat(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info;
  }
  // Names in the folder besides the ones a test made: a temporary file left behind.
  int Entries() const {
    const std::string command = "exit $(ls -A '" + dir_ + "' | wc -l)";
    return WEXITSTATUS(std::system(command.c_str()));
  }
  static bool IsRoot() { return geteuid() == 0; }
};

const std::string kOld = "old contents\n";
const std::string kNew = "the new contents, longer than the old ones\n";

bool WriteNew(const std::string& path, std::string& error) { return WriteFileAtomically(path, kNew, error); }

TEST_F(SafeWriter, ReadOnlyFileIsRefusedAndKeptWhereTheFolderIsWritable) {
  const std::string path = Path("read-only.qzl");
  Put(path, kOld, 0444);
  const ChildResult r = InChild({true}, [&](std::string& e) { return WriteNew(path, e); });
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Permission denied");
  EXPECT_EQ(Slurp(path), kOld);
  EXPECT_EQ(Stat(path).st_mode & 07777, 0444u);
  EXPECT_EQ(Entries(), 1);
}

TEST_F(SafeWriter, WritableFileInAFolderThatIsNotIsWrittenInPlace) {
  const std::string folder = Path("locked");
  mkdir(folder.c_str(), 0755);
  const std::string path = folder + "/a.qzl";
  Put(path, kOld, 0666);
  chmod(folder.c_str(), 0555);
  const ino_t inode = Stat(path).st_ino;
  const ChildResult r = InChild({true}, [&](std::string& e) { return WriteNew(path, e); });
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(Slurp(path), kNew);
  EXPECT_EQ(Stat(path).st_ino, inode);

  // Shorter contents cut the file to their length.
  const ChildResult shorter = InChild({true}, [&](std::string& e) { return WriteFileAtomically(path, "x\n", e); });
  EXPECT_TRUE(shorter.ok) << shorter.error;
  EXPECT_EQ(Slurp(path), "x\n");

  // A new file cannot be made there.
  const ChildResult fresh = InChild({true}, [&](std::string& e) { return WriteNew(folder + "/b.qzl", e); });
  EXPECT_FALSE(fresh.ok);
  EXPECT_EQ(fresh.error, "Permission denied");
}

TEST_F(SafeWriter, HardLinkedFileIsWrittenInPlaceAndStaysLinked) {
  const std::string path = Path("a.qzl");
  Put(path, kOld, 0644);
  ASSERT_EQ(link(path.c_str(), Path("b.qzl").c_str()), 0);
  std::string error;
  ASSERT_TRUE(WriteNew(path, error)) << error;
  EXPECT_EQ(Slurp(Path("b.qzl")), kNew);
  EXPECT_EQ(Stat(path).st_ino, Stat(Path("b.qzl")).st_ino);
  EXPECT_EQ(Stat(path).st_nlink, 2u);
  EXPECT_EQ(Entries(), 2);
}

TEST_F(SafeWriter, PermissionsOwnerAndGroupAreKept) {
  if (!IsRoot()) GTEST_SKIP() << "giving a file to another user needs root";
  const std::string path = Path("theirs.qzl");
  Put(path, kOld, 0640);
  ASSERT_EQ(chown(path.c_str(), UnprivilegedUid(), UnprivilegedGid()), 0);
  std::string error;
  ASSERT_TRUE(WriteNew(path, error)) << error;
  const struct stat info = Stat(path);
  EXPECT_EQ(info.st_uid, UnprivilegedUid());
  EXPECT_EQ(info.st_gid, UnprivilegedGid());
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Slurp(path), kNew);
}

// A user who may write another user's file through its group cannot give a
// renamed copy that owner: the file is written in place and keeps its owner.
TEST_F(SafeWriter, OwnerThatCannotBeKeptByRenameIsKeptInPlace) {
  if (!IsRoot()) GTEST_SKIP() << "setting up another user's file needs root";
  const std::string path = Path("shared.qzl");
  Put(path, kOld, 0664);
  ASSERT_EQ(chown(path.c_str(), 0, UnprivilegedGid()), 0);
  const ChildResult r = InChild({true}, [&](std::string& e) { return WriteNew(path, e); });
  EXPECT_TRUE(r.ok) << r.error;
  const struct stat info = Stat(path);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(info.st_gid, UnprivilegedGid());
  EXPECT_EQ(info.st_mode & 07777, 0664u);
  EXPECT_EQ(Slurp(path), kNew);
}

TEST_F(SafeWriter, NewFileGetsTheUsualPermissions) {
  const mode_t mask = umask(022);
  std::string error;
  ASSERT_TRUE(WriteNew(Path("new.qzl"), error)) << error;
  umask(mask);
  EXPECT_EQ(Stat(Path("new.qzl")).st_mode & 07777, 0644u);
  EXPECT_EQ(Slurp(Path("new.qzl")), kNew);
}

TEST_F(SafeWriter, SymbolicLinksAreWrittenThroughEvenWhenDangling) {
  mkdir(Path("sub").c_str(), 0777);
  struct Case {
    const char* link;
    const char* names;  // what the link holds
    const char* lands;  // the file that receives the contents
  } cases[] = {
      {"existing.qzl", "sub/real.qzl", "sub/real.qzl"},
      {"dangling.qzl", "sub/later.qzl", "sub/later.qzl"},
      {"sub/up.qzl", "../dangling.qzl", "sub/later.qzl"},  // a chain: up -> dangling -> sub/later
  };
  Put(Path("sub/real.qzl"), kOld, 0644);
  for (const Case& c : cases) ASSERT_EQ(symlink(c.names, Path(c.link).c_str()), 0) << c.link;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    std::string error;
    const std::string contents = std::string("through ") + c.link + "\n";
    ASSERT_TRUE(WriteFileAtomically(Path(c.link), contents, error)) << error;
    EXPECT_TRUE(S_ISLNK(Stat(Path(c.link)).st_mode));
    EXPECT_EQ(Slurp(Path(c.lands)), contents);
  }

  ASSERT_EQ(symlink("loop-b", Path("loop-a").c_str()), 0);
  ASSERT_EQ(symlink("loop-a", Path("loop-b").c_str()), 0);
  std::string error;
  EXPECT_FALSE(WriteNew(Path("loop-a"), error));
  EXPECT_EQ(error, "Too many levels of symbolic links");
  EXPECT_TRUE(S_ISLNK(Stat(Path("loop-a")).st_mode));
}

// Devices, FIFOs and sockets are never replaced: a save onto /dev/null as root
// would otherwise put a regular file in the device's place.
TEST_F(SafeWriter, TargetsThatAreNotRegularFilesAreRefusedAndLeftAlone) {
  const std::string fifo = Path("fifo.qzl");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const std::string socketPath = Path("socket.qzl");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(symlink("fifo.qzl", Path("to-fifo.qzl").c_str()), 0);
  // A device node of our own (the null device's numbers), where the system lets us make one.
  const std::string device = Path("null.qzl");
  const bool haveDevice = mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  mkdir(Path("folder.qzl").c_str(), 0777);

  struct Case {
    std::string path;
    mode_t type;
    const char* reason;
  } cases[] = {
      {fifo, S_IFIFO, "not a regular file"},
      {socketPath, S_IFSOCK, "not a regular file"},
      {Path("to-fifo.qzl"), S_IFLNK, "not a regular file"},
      {device, S_IFCHR, "not a regular file"},
      {Path("folder.qzl"), S_IFDIR, "Is a directory"},
  };
  for (const Case& c : cases) {
    if (c.type == S_IFCHR && !haveDevice) continue;
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(WriteNew(c.path, error));
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(Stat(c.path).st_mode & S_IFMT, c.type);
  }
  EXPECT_EQ(Entries(), haveDevice ? 5 : 4);
  close(sock);
}

// With the disk full the old file keeps its contents and the reason is the
// system's own, on both routes.
TEST_F(SafeWriter, FullDiskKeepsTheOldFileAndGivesTheReason) {
  const std::string big(64 * 1024, 'x');
  const std::string path = Path("a.qzl");
  Put(path, kOld, 0644);
  const ChildResult renamed =
      InChild({false, 4096}, [&](std::string& e) { return WriteFileAtomically(path, big, e); });
  EXPECT_FALSE(renamed.ok);
  EXPECT_EQ(renamed.error, "File too large");
  EXPECT_EQ(Slurp(path), kOld);
  EXPECT_EQ(Entries(), 1);

  ASSERT_EQ(link(path.c_str(), Path("b.qzl").c_str()), 0);
  const ChildResult inPlace =
      InChild({false, 4096}, [&](std::string& e) { return WriteFileAtomically(path, big, e); });
  EXPECT_FALSE(inPlace.ok);
  EXPECT_EQ(inPlace.error, "File too large");
  EXPECT_EQ(Slurp(path), kOld);
  EXPECT_EQ(Entries(), 2);
}

// Producers write the temporary file themselves, through its descriptor or
// its path; the same rules hold as for bytes.
struct ProducerCase {
  const char* name;
  FileProducer produce;
  bool ok;
  const char* error;  // for a failure
};

bool ProduceThroughFd(int fd, const std::string&, std::string& error) {
  if (::write(fd, kNew.data(), kNew.size()) == static_cast<ssize_t>(kNew.size())) return true;
  error = std::strerror(errno);
  return false;
}

bool ProduceThroughPath(int, const std::string& path, std::string& error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return error = std::strerror(errno), false;
  const bool written = std::fwrite(kNew.data(), 1, kNew.size(), file) == kNew.size();
  if (std::fclose(file) != 0 || !written) return error = std::strerror(errno), false;
  return true;
}

// A producer whose disk is full: its writes land on the full device.
bool ProduceOntoAFullDisk(int fd, const std::string&, std::string& error) {
  const int full = open("/dev/full", O_WRONLY);
  if (full < 0 || dup2(full, fd) < 0) return error = "no /dev/full", false;
  close(full);
  return ProduceThroughFd(fd, "", error);
}

bool ProduceAndFail(int fd, const std::string&, std::string& error) {
  ProduceThroughFd(fd, "", error);
  error = "the picture has no pixels";
  return false;
}

bool ProduceByReplacingTheFile(int, const std::string& path, std::string& error) {
  unlink(path.c_str());
  return ProduceThroughPath(-1, path, error);
}

const ProducerCase kProducers[] = {
    {"through the descriptor", ProduceThroughFd, true, ""},
    {"through the path", ProduceThroughPath, true, ""},
    {"onto a full disk", ProduceOntoAFullDisk, false, "No space left on device"},
    {"failing by itself", ProduceAndFail, false, "the picture has no pixels"},
    {"replacing the file", ProduceByReplacingTheFile, false, "the temporary file was replaced while it was written"},
};

TEST_F(SafeWriter, ProducersWriteTheTemporaryFileAndFailuresKeepTheOldFile) {
  for (const ProducerCase& c : kProducers) {
    SCOPED_TRACE(c.name);
    const std::string path = Path("picture.png");
    Put(path, kOld, 0640);
    std::string error;
    EXPECT_EQ(WriteFileWith(path, c.produce, error), c.ok) << error;
    EXPECT_EQ(Slurp(path), c.ok ? kNew : kOld);
    if (!c.ok) {
      EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(Stat(path).st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), 1);
  }
}

// In place, the producer fills a file elsewhere whose bytes are copied in;
// nothing is left there afterwards.
TEST_F(SafeWriter, ProducersWriteInPlaceWhereTheFolderIsLocked) {
  const std::string scratch = Path("scratch");
  mkdir(scratch.c_str(), 0700);
  chmod(scratch.c_str(), 0777);
  const std::string folder = Path("locked");
  mkdir(folder.c_str(), 0755);
  const std::string path = folder + "/picture.png";
  for (const ProducerCase& c : kProducers) {
    SCOPED_TRACE(c.name);
    Put(path, kOld, 0666);
    chmod(folder.c_str(), 0555);
    const ino_t inode = Stat(path).st_ino;
    const ChildResult r = InChild({true}, [&](std::string& e) {
      setenv("TMPDIR", scratch.c_str(), 1);
      return WriteFileWith(path, c.produce, e);
    });
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    if (!c.ok) {
      EXPECT_EQ(r.error, c.error);
    }
    EXPECT_EQ(Slurp(path), c.ok ? kNew : kOld);
    EXPECT_EQ(Stat(path).st_ino, inode);
    EXPECT_EQ(std::system(("test -z \"$(ls -A '" + scratch + "')\"").c_str()), 0);
  }
}

}  // namespace
