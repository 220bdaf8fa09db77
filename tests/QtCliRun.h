// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quarzel-cli run as a script runs it, for the Qt tests of its picture and page
// commands: no display and no platform chosen, so the command must choose
// offscreen itself.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include "tests/UnprivilegedUser.h"

struct CliRun {
  int status = -1;
  QString err;
};

// fileSizeLimit stands in for a full disk: past it a write fails with EFBIG.
// unprivileged: run as a user who may not write a read-only file (tests run as root).
// environment: added to the caller's environment.
inline CliRun RunQuarzelCli(const QStringList& args, rlim_t fileSizeLimit = RLIM_INFINITY, bool unprivileged = false,
                            const QProcessEnvironment& environment = QProcessEnvironment()) {
  QProcess process;
  const uid_t uid = quarzel_test::UnprivilegedUid();
  const gid_t gid = quarzel_test::UnprivilegedGid();
  process.setChildProcessModifier([fileSizeLimit, unprivileged, uid, gid] {
    if (fileSizeLimit != RLIM_INFINITY) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (unprivileged && geteuid() == 0) {
      if (setgroups(1, &gid) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(99);
    }
  });
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.remove(QStringLiteral("DISPLAY"));
  env.insert(environment);
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(QUARZEL_CLI), args);
  CliRun run;
  if (!process.waitForFinished(60000)) return run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}
