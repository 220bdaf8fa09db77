// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user a test running as root drops to when it needs the permission rules
// (root may write a read-only file): "nobody", or 65534 where it has no entry.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace quarzel_test {

inline uid_t UnprivilegedUid() {
  const passwd* pw = getpwnam("nobody");
  return pw ? pw->pw_uid : 65534;
}

inline gid_t UnprivilegedGid() {
  const passwd* pw = getpwnam("nobody");
  return pw ? pw->pw_gid : 65534;
}

// Drops the calling process to the unprivileged user when it runs as root;
// false when that fails.
inline bool DropToUnprivilegedUser() {
  if (geteuid() != 0) return true;
  const gid_t gid = UnprivilegedGid();
  return setgroups(1, &gid) == 0 && setgid(gid) == 0 && setuid(UnprivilegedUid()) == 0;
}

// Runs `work` in a child process and returns its answer. The child talks only
// through a pipe and _exit, so no test assertion runs there; a child that
// fails says so in the answer.
inline std::string AnswerFromChild(const std::function<std::string()>& work) {
  int fds[2];
  if (pipe(fds) != 0) return "(pipe failed)";
  const pid_t pid = fork();
  if (pid < 0) return "(fork failed)";
  if (pid == 0) {
    close(fds[0]);
    const std::string reply = work();
    if (::write(fds[1], reply.data(), reply.size()) < 0) _exit(3);
    _exit(0);
  }
  close(fds[1]);
  std::string reply;
  char buf[256];
  ssize_t got;
  while ((got = read(fds[0], buf, sizeof buf)) > 0) reply.append(buf, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(child failed)" + reply;
  return reply;
}

// AnswerFromChild as the unprivileged user when the test runs as root; a child
// that cannot drop its privileges says so in the answer.
inline std::string AnswerFromUnprivilegedChild(const std::function<std::string()>& work) {
  return AnswerFromChild([&work] { return DropToUnprivilegedUser() ? work() : std::string("(cannot drop privileges)"); });
}

}  // namespace quarzel_test
