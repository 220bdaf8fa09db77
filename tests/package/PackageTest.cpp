// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian packages as a user gets them: CPack builds quarzel and
// python3-quarzel from this build once, dpkg -x unpacks both into one scratch
// root, and the installed programs and the Python module run from there on the
// system's libraries alone. lintian and appstreamcli, where installed, judge
// the packages and the AppStream description.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QMimeDatabase>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/UnprivilegedUser.h"

namespace {

// What one child process left behind. Status starts at -1, so a result that is returned early
// can't be taken for success: callers compare it with 0.
struct ProgramRun {
  int status = -1;  // -1: did not start, crashed or timed out
  QString out;
  QString err;
};

// Runs a program with the caller's environment minus the variables that
// could make an installed program use the build tree or a display, plus
// `extra`; `removed` names further variables to drop. `unprivileged`: as the
// unprivileged user when the test runs as root.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& extra = {},
                      const QStringList& removed = {}, bool unprivileged = false) {
  // The order matters: the caller's environment is copied, the unwanted variables are dropped, and
  // `extra` goes in last. So `extra` may set a variable that was just removed, as the Python test
  // does with PYTHONPATH.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LD_LIBRARY_PATH", "LD_PRELOAD", "PYTHONPATH", "PYTHONHOME", "QT_PLUGIN_PATH"})
    env.remove(QString::fromLatin1(name));
  for (const QString& name : removed) env.remove(name);
  env.insert(extra);
  QProcess process;
  process.setProcessEnvironment(env);
  // Only root can change to another user, so for any other caller the flag has no effect and the
  // program runs as that caller.
  if (unprivileged && geteuid() == 0)
    process.setChildProcessModifier([] {
      // Runs in the child process, before the program replaces it. The groups must change before
      // the user, because after setuid the process no longer has the right to change them. If a
      // step fails, _exit ends the child at once, so the program never runs as root by mistake.
      const gid_t gid = quarzel_test::UnprivilegedGid();
      if (setgroups(1, &gid) != 0 || setgid(gid) != 0 || setuid(quarzel_test::UnprivilegedUid()) != 0) _exit(126);
    });
  process.start(program, arguments);
  ProgramRun run;
  // False both when the program could not be started and when it is still running after 120000 ms,
  // two minutes. Either way status stays -1. The second wait collects the killed child before
  // `process` is destroyed.
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    run.err = QStringLiteral("did not finish: ") + process.errorString();
    return run;
  }
  // Reading only after the end is enough, because QProcess takes in both pipes while it waits. A
  // program that prints a lot does not block on a full pipe.
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  // After a crash the exit code has no meaning, so status stays -1, but the output gathered so far
  // is kept for the failure message.
  if (process.exitStatus() == QProcess::NormalExit) run.status = process.exitCode();
  return run;
}

// Starts with a line break, so it can be added straight after a short message or a file name.
std::string Describe(const ProgramRun& run) {
  return (QStringLiteral("\nstdout:\n") + run.out + "\nstderr:\n" + run.err).toStdString();
}

}  // namespace

// Packs and unpacks once for the whole suite, then lets the tests look at the result through
// static members. Tests must leave the unpacked tree and the first packages as they are, since the
// others read them too; what a test needs to write goes elsewhere in the scratch folder.
class InstalledPackageTest : public ::testing::Test {
 protected:
  // Records a problem in skip_ or failure_ and returns, and SetUp then reports it for each test.
  // The paths set further down stay empty after an early return, which is why no test body may run
  // in that case.
  static void SetUpTestSuite() {
    const QString tools[] = {QStringLiteral(QUARZEL_DPKG), QStringLiteral(QUARZEL_DPKG_DEB),
                             QStringLiteral(QUARZEL_DPKG_SHLIBDEPS), QStringLiteral(QUARZEL_READELF)};
    // An empty path stands for a tool that was not found when the build was configured. One such
    // tool is enough to skip the whole suite.
    for (const QString& tool : tools)
      if (tool.isEmpty()) {
        skip_ = "the dpkg tools (dpkg-dev) or readelf are not installed";
        return;
      }
    // QTemporaryDir replaces the XXXXXX with random characters, so two runs at the same time get
    // separate folders.
    scratch_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("quarzel-package-XXXXXX")));
    if (!scratch_->isValid()) {
      failure_ = "no scratch folder: " + scratch_->errorString().toStdString();
      return;
    }
    // The same as `cmake --build <build> --target package`, into the scratch
    // folder, so the build's own .deb stays as it was.
    const QString out = scratch_->filePath(QStringLiteral("out"));
    // The test against 0 also catches -1, a cpack that did not start, crashed or ran too long.
    const ProgramRun pack = Pack(out);
    if (pack.status != 0) {
      failure_ = "cpack failed" + Describe(pack);
      return;
    }
    const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")}, QDir::Files);
    const QString arch = RunProgram(QStringLiteral(QUARZEL_DPKG), {QStringLiteral("--print-architecture")}).out.trimmed();
    // With version 1.2 on amd64, for example, this is "_1.2_amd64.deb", and the program's package
    // must be called "quarzel_1.2_amd64.deb".
    const QString ending = QStringLiteral("_%1_%2.deb").arg(QStringLiteral(QUARZEL_VERSION), arch);
    QStringList expected{QStringLiteral("quarzel") + ending};
    // Put in front because QDir lists by name and "python3-quarzel" sorts before "quarzel". The
    // comparison below is of whole lists, so the order counts, and a package too many fails just
    // as one too few does.
    if (!QStringLiteral(QUARZEL_PYTHON).isEmpty()) expected.prepend(QStringLiteral("python3-quarzel") + ending);
    if (debs != expected) {
      failure_ = "expected " + expected.join(QStringLiteral(", ")).toStdString() +
                 ", found: " + debs.join(QStringLiteral(", ")).toStdString();
      return;
    }
    // The program's package is last in the list whether there are one or two, and the module's is
    // first only when there are two.
    deb_ = QDir(out).filePath(expected.last());
    if (expected.size() == 2) python_deb_ = QDir(out).filePath(expected.first());
    root_ = scratch_->filePath(QStringLiteral("root"));
    // Both packages go into the same root, so their files lie together as they would on a real
    // system. dpkg -x only extracts: it runs no package scripts and registers nothing with the
    // system's dpkg, so it needs no root rights.
    for (const QString& deb : debs) {
      const ProgramRun unpack = RunProgram(QStringLiteral(QUARZEL_DPKG), {QStringLiteral("-x"), QDir(out).filePath(deb), root_});
      if (unpack.status != 0) failure_ = "dpkg -x failed" + Describe(unpack);
    }
    // A home of its own, so no run reads or writes the user's settings.
    home_ = scratch_->filePath(QStringLiteral("home"));
    QDir().mkpath(home_);
  }

  // Deletes the scratch folder and all in it while main's QCoreApplication still exists. Left
  // alone, the static pointer would be destroyed only after main returns.
  static void TearDownTestSuite() { scratch_.reset(); }

  // CPack into `out`, with a fixed SOURCE_DATE_EPOCH for the packages' time
  // stamps (the release day, 2027-01-05), as a reproducible build sets it.
  static ProgramRun Pack(const QString& out) {
    // Used for the first packing and for the second one in PackingAgainGivesTheSameBytes. Both
    // must get the same time, or the bytes they compare would differ by their time stamps.
    QProcessEnvironment epoch;
    // Seconds since the Unix epoch: 20823 days of 86400 seconds exactly, so midnight UTC.
    epoch.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1799107200"));
    // The -B option names the folder that the packages are written to, which keeps the two
    // packings apart.
    return RunProgram(QStringLiteral(QUARZEL_CPACK),
                      {QStringLiteral("--config"), QStringLiteral(QUARZEL_CPACK_CONFIG), QStringLiteral("-B"), out}, epoch);
  }

  // A skip or a fatal failure here keeps the test body from running, so the bodies can rely on the
  // paths being set. The skip comes first: without the tools there is nothing to judge.
  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    ASSERT_TRUE(failure_.empty()) << failure_;
  }

  // Takes a path relative to /usr: "bin/quarzel" becomes usr/bin/quarzel below the scratch root.
  static QString Installed(const QString& path) { return QDir(root_).filePath(QStringLiteral("usr/") + path); }

  // HOME alone would not do. Programs that follow the XDG rules prefer the XDG variables, and
  // those of the caller would otherwise be passed on and lead back to the user's own folders.
  static QProcessEnvironment Home() {
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_ + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home_ + QStringLiteral("/.cache"));
    return env;
  }

  // Reads one control field. The default argument is evaluated at each call, so it is the path
  // that SetUpTestSuite has stored. A field the package lacks gives an empty string.
  static QString Field(const QString& name, const QString& deb = deb_) {
    return RunProgram(QStringLiteral(QUARZEL_DPKG_DEB), {QStringLiteral("-f"), deb, name}).out.trimmed();
  }

  // The files a package holds, "usr/bin/quarzel" and the like.
  static QStringList Contents(const QString& deb) {
    // The shell takes the two words after the script as $0 and $1. Passed that way and quoted, a
    // path with spaces stays in one piece. The status is not looked at here, so a failed run shows
    // as an empty list, which callers must check.
    const ProgramRun tar =
        RunProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" --fsys-tarfile \"$1\" | tar -t"),
                                               QStringLiteral(QUARZEL_DPKG_DEB), deb});
    QStringList paths;
    // Keeps files only: "./usr/bin/" ends in a slash and is dropped, "./usr/bin/quarzel" becomes
    // "usr/bin/quarzel".
    for (QString path : tar.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      if (path.endsWith(QLatin1Char('/'))) continue;
      if (path.startsWith(QStringLiteral("./"))) path.remove(0, 2);
      paths << path;
    }
    return paths;
  }

  // The installed programs and, when built, the Python module.
  static QStringList Binaries() {
    QStringList binaries{Installed(QStringLiteral("bin/quarzel")), Installed(QStringLiteral("bin/quarzel-cli"))};
    if (!QStringLiteral(QUARZEL_PYTHON).isEmpty()) {
      const QDir modules(Installed(QStringLiteral("lib/python3/dist-packages")));
      const QStringList found = modules.entryList({QStringLiteral("quarzel.*.so")}, QDir::Files);
      // The ASSERT macros can't be used in a function that returns a value, so the module is added
      // only when exactly one is found. ProgramsAndModuleCarryNoPathIntoTheBuildTree asserts that
      // number.
      if (found.size() == 1) binaries << modules.filePath(found.first());
    }
    return binaries;
  }

  // Owns the folder on disk: resetting the pointer deletes the packages, the unpacked root and the
  // homes.
  static inline std::unique_ptr<QTemporaryDir> scratch_;
  // Empty means that nothing stands in the way. Text here skips each test with that reason, while
  // text in failure_ fails it.
  static inline std::string skip_;
  static inline std::string failure_;
  static inline QString deb_;
  // Also serves as a flag: it stays empty when the build has no Python module, and tests ask it
  // before they look for that package.
  static inline QString python_deb_;
  static inline QString root_;
  static inline QString home_;
};

TEST_F(InstalledPackageTest, ControlFieldsNameTheProgramItsVersionAndTheLibrariesItNeeds) {
  const QString arch = RunProgram(QStringLiteral(QUARZEL_DPKG), {QStringLiteral("--print-architecture")}).out.trimmed();
  ASSERT_FALSE(arch.isEmpty());
  EXPECT_EQ(QFileInfo(deb_).fileName(), QStringLiteral("quarzel_%1_%2.deb").arg(QStringLiteral(QUARZEL_VERSION), arch));
  EXPECT_EQ(Field(QStringLiteral("Package")), QStringLiteral("quarzel"));
  EXPECT_EQ(Field(QStringLiteral("Version")), QStringLiteral(QUARZEL_VERSION));
  EXPECT_EQ(Field(QStringLiteral("Architecture")), arch);
  // Found by dpkg-shlibdeps from the programs, not written by hand.
  const QString depends = Field(QStringLiteral("Depends"));
  // Looks for the bare name inside the field, so an entry with a version limit, such as "libc6 (>=
  // ...)", matches as well.
  for (const char* library :
       {"libc6", "libqt6widgets6", "libqt6svg6", "libqt6printsupport6", "libqt6pdfwidgets6", "libjpeg62-turbo",
        "libxlsxwriter"})
    EXPECT_TRUE(depends.contains(QString::fromLatin1(library)))
        << library << " missing from: " << depends.toStdString();
  const QString recommends = Field(QStringLiteral("Recommends"));
  EXPECT_TRUE(recommends.contains(QStringLiteral("xdg-utils"))) << recommends.toStdString();
  // The two must agree: the module's package is recommended exactly when this build makes one.
  EXPECT_EQ(recommends.contains(QStringLiteral("python3-quarzel")), !python_deb_.isEmpty()) << recommends.toStdString();
  // Matches "python3-quarzel" too, so neither Python nor the module may be a hard dependency of
  // the program.
  EXPECT_FALSE(depends.contains(QStringLiteral("python3"))) << depends.toStdString();
}

// The module is built for one interpreter (its file name says cpython-3XY):
// its package installs only beside that Python, and NumPy.
TEST_F(InstalledPackageTest, PythonPackageDependsOnThePythonItsModuleIsBuiltFor) {
  if (python_deb_.isEmpty()) GTEST_SKIP() << "built without the Python module";
  EXPECT_EQ(Field(QStringLiteral("Package"), python_deb_), QStringLiteral("python3-quarzel"));
  EXPECT_EQ(Field(QStringLiteral("Version"), python_deb_), QStringLiteral(QUARZEL_VERSION));
  EXPECT_EQ(Field(QStringLiteral("Section"), python_deb_), QStringLiteral("python"));
  const QStringList module = QDir(Installed(QStringLiteral("lib/python3/dist-packages")))
                                 .entryList({QStringLiteral("quarzel.cpython-*.so")}, QDir::Files);
  // Must stop the test here, because first() below needs a non-empty list.
  ASSERT_EQ(module.size(), 1) << module.join(QStringLiteral(", ")).toStdString();
  // quarzel.cpython-311-x86_64-linux-gnu.so: Python 3.11.
  const QString tag = module.first().section(QLatin1Char('-'), 1, 1);
  // At least one digit for the major version and one for the minor.
  ASSERT_GE(tag.size(), 2);
  // The first digit is the major version and the rest the minor: "311" gives "3" and 11, and the
  // limits below become "python3 (>= 3.11)" and "python3 (<< 3.12)". In Debian's notation << means
  // strictly earlier, so 3.12 itself is shut out.
  const int minor = tag.mid(1).toInt();
  const QString depends = Field(QStringLiteral("Depends"), python_deb_);
  for (const QString& wanted :
       {QStringLiteral("python3 (>= %1.%2)").arg(tag.left(1)).arg(minor),
        QStringLiteral("python3 (<< %1.%2)").arg(tag.left(1)).arg(minor + 1), QStringLiteral("python3-numpy"),
        QStringLiteral("libc6")})
    EXPECT_TRUE(depends.contains(wanted)) << wanted.toStdString() << " missing from: " << depends.toStdString();
}

// The program's package holds no Python; the module's holds the module and its
// copyright and changelog.
TEST_F(InstalledPackageTest, PackagesDivideTheProgramAndTheModule) {
  if (python_deb_.isEmpty()) GTEST_SKIP() << "built without the Python module";
  const QStringList program = Contents(deb_);
  // An empty list, as after a failed listing, would pass the next check without proving anything.
  ASSERT_FALSE(program.isEmpty());
  EXPECT_TRUE(program.filter(QStringLiteral("python")).isEmpty()) << program.join(QLatin1Char('\n')).toStdString();
  QStringList module = Contents(python_deb_);
  module.sort();
  ASSERT_EQ(module.size(), 3) << module.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(module[0].startsWith(QStringLiteral("usr/lib/python3/dist-packages/quarzel.cpython-")));
  EXPECT_EQ(module[1], QStringLiteral("usr/share/doc/python3-quarzel/changelog.gz"));
  EXPECT_EQ(module[2], QStringLiteral("usr/share/doc/python3-quarzel/copyright"));
}

TEST_F(InstalledPackageTest, InstallsEveryPartUnderUsr) {
  const char* files[] = {
      "bin/quarzel",
      "bin/quarzel-cli",
      "share/quarzel/Manuals/Quarzel Users Guide.pdf",
      "share/quarzel/Manuals/Hoek-Brown Failure Criterion-2002 Edition.pdf",
      "share/quarzel/Manuals/Hoek-Brown History.pdf",
      "share/quarzel/examples/granite-tunnel.qzl",
      "share/quarzel/examples/sandstone-triaxial.csv",
      "share/applications/quarzel.desktop",
      "share/mime/packages/quarzel.xml",
      "share/icons/hicolor/scalable/apps/quarzel.svg",
      "share/icons/hicolor/scalable/mimetypes/application-vnd.quarzel.document.svg",
      "share/icons/hicolor/48x48/apps/quarzel.png",
      "share/icons/hicolor/256x256/apps/quarzel.png",
      "share/icons/hicolor/48x48/mimetypes/application-vnd.quarzel.document.png",
      "share/icons/hicolor/256x256/mimetypes/application-vnd.quarzel.document.png",
      "share/doc/quarzel/copyright",
      "share/doc/quarzel/changelog.gz",
      "share/metainfo/com.brenvik.quarzel.metainfo.xml",
      "share/lintian/overrides/quarzel",
  };
  for (const char* file : files) EXPECT_TRUE(QFileInfo(Installed(QString::fromLatin1(file))).isFile()) << file;
  // A file installed elsewhere, such as under /etc, would show up as a second entry beside usr.
  EXPECT_EQ(QDir(root_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("usr")});

  // The desktop entry opens the file type the MIME package defines, with the
  // installed icon.
  QFile desktop(Installed(QStringLiteral("share/applications/quarzel.desktop")));
  QFile mime(Installed(QStringLiteral("share/mime/packages/quarzel.xml")));
  ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
  ASSERT_TRUE(mime.open(QIODevice::ReadOnly));
  const QByteArray entry = desktop.readAll();
  // The line breaks on both sides make the match cover the whole line, so a longer command or a
  // key with another ending does not pass. %f stands for the one file that the desktop hands over.
  EXPECT_TRUE(entry.contains("\nExec=quarzel %f\n")) << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nIcon=quarzel\n")) << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nMimeType=application/vnd.quarzel.document;\n")) << entry.toStdString();
  EXPECT_TRUE(mime.readAll().contains("<mime-type type=\"application/vnd.quarzel.document\">"));
}

TEST_F(InstalledPackageTest, ProgramsAndModuleCarryNoPathIntoTheBuildTree) {
  QStringList binaries{Installed(QStringLiteral("bin/quarzel")), Installed(QStringLiteral("bin/quarzel-cli"))};
  if (!QStringLiteral(QUARZEL_PYTHON).isEmpty()) {
    const QDir modules(Installed(QStringLiteral("lib/python3/dist-packages")));
    const QStringList found = modules.entryList({QStringLiteral("quarzel.*.so")}, QDir::Files);
    ASSERT_EQ(found.size(), 1) << found.join(QStringLiteral(", ")).toStdString();
    binaries << modules.filePath(found.first());
  }
  for (const QString& binary : binaries) {
    // The dynamic section is what the loader reads. An RPATH or RUNPATH entry there would send it
    // to a folder of its own for libraries, and the program could work here yet fail on a user's
    // machine.
    const ProgramRun dynamic = RunProgram(QStringLiteral(QUARZEL_READELF), {QStringLiteral("-d"), binary});
    ASSERT_EQ(dynamic.status, 0) << binary.toStdString() << Describe(dynamic);
    EXPECT_FALSE(dynamic.out.contains(QStringLiteral("RPATH")) || dynamic.out.contains(QStringLiteral("RUNPATH")))
        << binary.toStdString() << Describe(dynamic);
    EXPECT_FALSE(dynamic.out.contains(QStringLiteral(QUARZEL_BUILD_DIR))) << binary.toStdString();
  }
}

// Built with Debian's hardening flags: full RELRO, BIND_NOW and the checked
// (_FORTIFY_SOURCE) string functions.
TEST_F(InstalledPackageTest, ProgramsAndModuleAreHardened) {
  for (const QString& binary : Binaries()) {
    // -W keeps readelf from cutting long symbol names to fit the width, which the search for the
    // _chk@ ending depends on.
    const ProgramRun headers =
        RunProgram(QStringLiteral(QUARZEL_READELF), {QStringLiteral("-W"), QStringLiteral("-l"), QStringLiteral("-d"),
                                                     QStringLiteral("--dyn-syms"), binary});
    ASSERT_EQ(headers.status, 0) << binary.toStdString() << Describe(headers);
    EXPECT_TRUE(headers.out.contains(QStringLiteral("GNU_RELRO"))) << binary.toStdString();
    // Full RELRO takes both marks. The loader can make the table of function addresses read-only
    // only if it fills it completely at start, which BIND_NOW asks for; GNU_RELRO alone is the
    // partial form.
    EXPECT_TRUE(headers.out.contains(QRegularExpression(QStringLiteral("\\(FLAGS\\)\\s+BIND_NOW"))))
        << binary.toStdString();
    // Matches names such as __memcpy_chk@GLIBC. The @ must follow directly, so __stack_chk_fail,
    // which belongs to the stack protector, does not count.
    EXPECT_TRUE(headers.out.contains(QRegularExpression(QStringLiteral("__[a-z]+_chk@"))))
        << binary.toStdString();
  }
}

// The copyright file, machine-readable, in both packages' documentation.
TEST_F(InstalledPackageTest, BothPackagesCarryTheCopyright) {
  QFile source(QStringLiteral(QUARZEL_SOURCE_DIR "/resources/package/copyright"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QByteArray copyright = source.readAll();
  // Checked on the source file only. The byte comparison in the loop carries the result over to
  // the installed copies.
  EXPECT_TRUE(copyright.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
  QStringList packages{QStringLiteral("quarzel")};
  if (!python_deb_.isEmpty()) packages << QStringLiteral("python3-quarzel");
  for (const QString& package : packages) {
    QFile installed(Installed(QStringLiteral("share/doc/%1/copyright").arg(package)));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly)) << package.toStdString();
    EXPECT_EQ(installed.readAll(), copyright) << package.toStdString();
  }
}

// Packed again from the same build, with the same SOURCE_DATE_EPOCH, the
// packages come out byte for byte the same.
TEST_F(InstalledPackageTest, PackingAgainGivesTheSameBytes) {
  // A folder of its own, so that the first packages are still there to compare with.
  const QString again = scratch_->filePath(QStringLiteral("again"));
  const ProgramRun pack = Pack(again);
  ASSERT_EQ(pack.status, 0) << Describe(pack);
  QStringList debs{deb_};
  if (!python_deb_.isEmpty()) debs << python_deb_;
  for (const QString& deb : debs) {
    QFile first(deb);
    QFile second(QDir(again).filePath(QFileInfo(deb).fileName()));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly)) << second.fileName().toStdString();
    // Not EXPECT_EQ, which would print both packages' bytes when they differ.
    EXPECT_TRUE(first.readAll() == second.readAll()) << deb.toStdString();
  }
}

// No error and no warning from lintian on either package. Until the manual
// pages are installed, lintian's complaint that the programs have none (no-manual-page) is the
// one tolerated, and only while the package holds no share/man at all.
TEST_F(InstalledPackageTest, LintianFindsNoErrorOrWarning) {
  if (QStringLiteral(QUARZEL_LINTIAN).isEmpty()) GTEST_SKIP() << "lintian is not installed";
  QStringList debs{deb_};
  if (!python_deb_.isEmpty()) debs << python_deb_;
  // With --no-cfg a lintian configuration on this machine can't change the verdict.
  const ProgramRun run = RunProgram(QStringLiteral(QUARZEL_LINTIAN), QStringList{QStringLiteral("--no-cfg")} + debs);
  // Only a run that broke off fails here. Lintian may also end with a non-zero code because of
  // what it found, and the lines below judge that.
  ASSERT_NE(run.status, -1) << Describe(run);
  const bool manuals = QFileInfo(Installed(QStringLiteral("share/man"))).isDir();
  QStringList complaints;
  for (const QString& line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    // Findings look like "W: quarzel: some-tag ...". Lines with another letter, such as the
    // informational ones, are passed over.
    if (!line.startsWith(QStringLiteral("E: ")) && !line.startsWith(QStringLiteral("W: "))) continue;
    if (!manuals && line.contains(QStringLiteral(": no-manual-page "))) continue;
    complaints << line;
  }
  EXPECT_TRUE(complaints.isEmpty()) << complaints.join(QLatin1Char('\n')).toStdString() << Describe(run);
  // Lintian's own troubles go to stderr and would not appear among the complaints above.
  EXPECT_FALSE(run.err.contains(QStringLiteral("E: "))) << Describe(run);
}

// Software centres list the program from its AppStream description.
TEST_F(InstalledPackageTest, AppStreamDescriptionIsValid) {
  if (QStringLiteral(QUARZEL_APPSTREAMCLI).isEmpty()) GTEST_SKIP() << "appstreamcli is not installed";
  // --no-net keeps the result from depending on the network, and --no-color keeps the output plain
  // for the pattern below.
  const ProgramRun run = RunProgram(
      QStringLiteral(QUARZEL_APPSTREAMCLI),
      {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--no-color"),
       Installed(QStringLiteral("share/metainfo/com.brenvik.quarzel.metainfo.xml"))});
  EXPECT_EQ(run.status, 0) << Describe(run);
  // The multiline option lets ^ match at the start of each line. Without it only the first line of
  // the output would be examined.
  EXPECT_FALSE(run.out.contains(QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)))
      << Describe(run);
}

// The installed file type knows an analysis by its content, whatever its
// name: "Version: " and a digit at the start; other text is not one.
TEST_F(InstalledPackageTest, InstalledFileTypeKnowsAnAnalysisByItsFirstLine) {
  // This process's first MIME look-up reads the package's definitions, and
  // not a copy the user may have installed in their own data folder.
  const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
  const QByteArray home = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_DIRS", QFile::encodeName(Installed(QStringLiteral("share"))) + ":/usr/share");
  qputenv("XDG_DATA_HOME", QFile::encodeName(home_ + QStringLiteral("/.local/share")));
  struct Case {
    const char* content;
    bool analysis;
  };
  // The last three each break one condition: no digit after the space, no space after the colon,
  // and text before the word.
  const Case cases[] = {
      {"Version: 1\nsigci: 100\n", true},
      {"Version: 12.5\n", true},
      {"Version: one\n", false},
      {"Version:1\n", false},
      {"A Version: 1\n", false},
  };
  const QString name = QStringLiteral("application/vnd.quarzel.document");
  QMimeDatabase mime;
  // If the definitions had not been read, the cases that expect false would pass for the wrong
  // reason.
  ASSERT_TRUE(mime.mimeTypeForName(name).isValid());
  for (const Case& c : cases) {
    QFile file(scratch_->filePath(QStringLiteral("typed.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.content);
    // The look-up opens the file by name, so the buffered bytes must be on disk first.
    file.close();
    EXPECT_EQ(mime.mimeTypeForFile(file.fileName(), QMimeDatabase::MatchContent).name() == name, c.analysis)
        << c.content;
  }
  for (const auto& [variable, value] : {std::pair{"XDG_DATA_DIRS", dirs}, std::pair{"XDG_DATA_HOME", home}}) {
    // qgetenv gives a null array for a variable that was not set and an empty one for a variable
    // set to nothing. The difference decides whether to unset it or to put the old value back.
    if (value.isNull())
      qunsetenv(variable);
    else
      qputenv(variable, value);
  }
}

TEST_F(InstalledPackageTest, InstalledCliComputesAnInstalledExampleAsTheBuildDoes) {
  const QString example = Installed(QStringLiteral("share/quarzel/examples/granite-tunnel.qzl"));
  const ProgramRun installed =
      RunProgram(Installed(QStringLiteral("bin/quarzel-cli")), {QStringLiteral("report"), example});
  ASSERT_EQ(installed.status, 0) << Describe(installed);
  // Both programs read the same installed file, so any difference in the reports comes from the
  // programs.
  const ProgramRun built = RunProgram(QStringLiteral(QUARZEL_BUILT_CLI), {QStringLiteral("report"), example});
  ASSERT_EQ(built.status, 0) << Describe(built);
  EXPECT_EQ(installed.out, built.out);
  // Two reports without results would also be equal, so a row that a real report has must be
  // there.
  EXPECT_TRUE(installed.out.contains(QStringLiteral("\tmb\t"))) << installed.out.toStdString();
}

// Answered on the terminal, with no display and no platform chosen.
TEST_F(InstalledPackageTest, InstalledProgramAnswersHelpAndVersionWithoutADisplay) {
  struct Case {
    const char* option;
    QString starts;
  };
  const Case cases[] = {
      {"--version", QStringLiteral("Quarzel %1\n").arg(QStringLiteral(QUARZEL_VERSION))},
      {"--help", QStringLiteral("Usage: quarzel [FILE.qzl]\n")},
  };
  for (const Case& c : cases) {
    // Home() sets none of these three, so they stay removed and the program has neither a display
    // nor a platform named for it.
    const ProgramRun run =
        RunProgram(Installed(QStringLiteral("bin/quarzel")), {QString::fromLatin1(c.option)}, Home(),
                   {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")});
    EXPECT_EQ(run.status, 0) << c.option << Describe(run);
    EXPECT_TRUE(run.out.startsWith(c.starts)) << c.option << Describe(run);
  }
}

// The program starts as on a first run, opens a new analysis or an installed
// example, and Help > "Quarzel User's Guide" finds the installed PDF.
TEST_F(InstalledPackageTest, InstalledProgramStartsAndItsHelpFindsTheInstalledManuals) {
  const QString examples = Installed(QStringLiteral("share/quarzel/examples"));
  const QString guide = Installed(QStringLiteral("share/quarzel/Manuals/Quarzel Users Guide.pdf"));
  struct Case {
    QStringList arguments;
    QString document;
  };
  // Without a file the program reports a new document by its name alone, and with one it gives the
  // file name followed by the full path.
  const Case cases[] = {
      {{QStringLiteral("--startup-check")}, QStringLiteral("document: Quarzel1\n")},
      {{QStringLiteral("--startup-check"), examples + QStringLiteral("/granite-tunnel.qzl")},
       QStringLiteral("document: granite-tunnel.qzl (%1/granite-tunnel.qzl)\n").arg(examples)},
  };
  QProcessEnvironment env = Home();
  // Qt's offscreen platform lets the windows be created without a display server.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const Case& c : cases) {
    const ProgramRun run =
        RunProgram(Installed(QStringLiteral("bin/quarzel")), c.arguments, env, {QStringLiteral("DISPLAY")});
    EXPECT_EQ(run.status, 0) << Describe(run);
    EXPECT_TRUE(run.out.contains(c.document)) << Describe(run);
    // The program runs here as the user who unpacked the package, and the installed examples
    // folder itself is expected. The first-run test below runs it as another user and expects a
    // folder in that user's home instead.
    EXPECT_TRUE(run.out.contains(QStringLiteral("working folder: ") + examples + QLatin1Char('\n'))) << Describe(run);
    EXPECT_TRUE(run.out.contains(QStringLiteral("user's guide: ") + QUrl::fromLocalFile(guide).toString() + '\n'))
        << Describe(run);
  }
}

// A user may not write the installed examples: the first run starts in a
// folder of theirs, "Quarzel" in their documents, with the examples copied in
// for them to change and save.
TEST_F(InstalledPackageTest, InstalledProgramsFirstRunStartsInAFolderTheUserOwns) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run the installed program as another user";
  // The unpacked package is root's; the user may read it, and owns a home.
  ASSERT_EQ(chmod(QFile::encodeName(scratch_->path()).constData(), 0755), 0);
  // Not home_, which belongs to root in this run.
  const QString home = scratch_->filePath(QStringLiteral("user-home"));
  ASSERT_TRUE(QDir().mkpath(home));
  // Root has just created the folder, so it must be handed over before the program can make its
  // settings and documents folders in it.
  ASSERT_EQ(chown(QFile::encodeName(home).constData(), quarzel_test::UnprivilegedUid(),
                  quarzel_test::UnprivilegedGid()),
            0);
  QProcessEnvironment env;
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // The last argument makes RunProgram switch to the unprivileged user in the child; the test
  // itself goes on as root and can read the results.
  const ProgramRun run = RunProgram(Installed(QStringLiteral("bin/quarzel")), {QStringLiteral("--startup-check")},
                                    env, {QStringLiteral("DISPLAY")}, true);
  const QString own = home + QStringLiteral("/Documents/Quarzel");
  EXPECT_EQ(run.status, 0) << Describe(run);
  EXPECT_TRUE(run.out.contains(QStringLiteral("working folder: ") + own + QLatin1Char('\n'))) << Describe(run);
  const QString copy = own + QStringLiteral("/granite-tunnel.qzl");
  QFile original(Installed(QStringLiteral("share/quarzel/examples/granite-tunnel.qzl")));
  QFile copied(copy);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly)) << copy.toStdString();
  EXPECT_EQ(copied.readAll(), original.readAll());
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(copy).constData(), &info), 0);
  // Root can open the copy whatever its permissions are, so opening it proves nothing for the
  // user. The owner and the owner's write bit show that the user can save changes to it.
  EXPECT_EQ(info.st_uid, quarzel_test::UnprivilegedUid());
  EXPECT_TRUE(info.st_mode & S_IWUSR);
}

TEST_F(InstalledPackageTest, SystemPythonImportsTheInstalledModule) {
  if (QStringLiteral(QUARZEL_PYTHON).isEmpty()) GTEST_SKIP() << "built without the Python module";
  const QString example = Installed(QStringLiteral("share/quarzel/examples/granite-tunnel.qzl"));
  QProcessEnvironment env = Home();
  // RunProgram drops the caller's PYTHONPATH and then adds this one, so the unpacked module is
  // found although it is not in the system's own folder.
  env.insert(QStringLiteral("PYTHONPATH"), Installed(QStringLiteral("lib/python3/dist-packages")));
  env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
  // -s: not the user's site folder, where the build's own module may be named.
  const ProgramRun run = RunProgram(QStringLiteral(QUARZEL_PYTHON),
                                    {QStringLiteral("-s"), QStringLiteral("-c"),
                                     QStringLiteral("import sys, quarzel\n"
                                                    "print(quarzel.__file__)\n"
                                                    "sys.stdout.write(quarzel.read(sys.argv[1]).report())\n"),
                                     example},
                                    env);
  ASSERT_EQ(run.status, 0) << Describe(run);
  const QString modules = Installed(QStringLiteral("lib/python3/dist-packages/"));
  // The script prints the module's path first, which shows that Python loaded the unpacked module
  // and not another of the same name.
  EXPECT_TRUE(run.out.startsWith(modules)) << Describe(run);
  const ProgramRun cli = RunProgram(Installed(QStringLiteral("bin/quarzel-cli")), {QStringLiteral("report"), example});
  ASSERT_EQ(cli.status, 0) << Describe(cli);
  // Section 1 onwards leaves out the first line, the module's path, and keeps the rest with its
  // line breaks: "path\nreport\n" gives "report\n". The script writes the report without adding a
  // line break, so it can equal the command line program's output exactly.
  EXPECT_EQ(run.out.section(QLatin1Char('\n'), 1), cli.out);
}

int main(int argc, char** argv) {
  // Lives until RUN_ALL_TESTS has returned, so it is there for the suite's set-up and tear-down as
  // well. The tests open no windows themselves, so the core application is enough.
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
