// SPDX-License-Identifier: GPL-3.0-or-later
// The first run's working folder and the folder every save dialog proposes,
// as a user who may not write the installed examples sees them. Each case runs
// in a child dropped to the unprivileged user (the tests run as root, who may
// write anywhere), with a home of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "tests/AnsweringInteraction.h"
#include "tests/UnprivilegedUser.h"
#include "widgets/CSaveFileDialog.h"
#include "widgets/CUserFolder.h"

namespace {

using quarzel_test::AnswerFromUnprivilegedChild;

class UserFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Folders of another owner than the child's user need root to make.
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to make folders the unprivileged user does not own";
    ASSERT_TRUE(dir_.isValid());
    root_ = QDir(dir_.path()).canonicalPath();
    // Open to the child's user; what it may write is set folder by folder.
    chmod(QFile::encodeName(root_).constData(), 0755);
    home_ = Folder("home", true);
    examples_ = Folder("examples", false, 0755);
    Put("examples/granite.qzl", "granite\n");
    Put("examples/triaxial.csv", "1,2\n");
    chmod(QFile::encodeName(examples_).constData(), 0555);
  }

  QString Path(const QString& relative) const { return QDir(root_).filePath(relative); }

  // A folder owned by the child's user (mode 0755), or by root with `mode`.
  QString Folder(const QString& relative, bool users, mode_t mode = 0755) const {
    const QString path = Path(relative);
    QDir().mkpath(path);
    const QByteArray name = QFile::encodeName(path);
    chmod(name.constData(), users ? 0755 : mode);
    if (users && chown(name.constData(), quarzel_test::UnprivilegedUid(),
                                         quarzel_test::UnprivilegedGid()) != 0)
      ADD_FAILURE() << "chown " << name.constData();
    return path;
  }

  void Put(const QString& relative, const QByteArray& bytes, bool users = false) const {
    QFile file(Path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QByteArray name = QFile::encodeName(file.fileName());
    chmod(name.constData(), 0444);
    if (users) {
      ASSERT_EQ(chown(name.constData(), quarzel_test::UnprivilegedUid(), quarzel_test::UnprivilegedGid()), 0);
    }
  }

  // The path without the test's folder, "-" for an empty one.
  std::string Shown(const QString& path) const {
    if (path.isEmpty()) return "-";
    QString shown = QDir::cleanPath(path);
    if (shown.startsWith(root_ + QLatin1Char('/'))) shown = shown.mid(root_.size() + 1);
    return shown.toStdString();
  }

  // Runs `work` as the user with the test's home and the working folder `cwd`.
  std::string AsUser(const QString& cwd, const std::function<std::string()>& work) const {
    const QString home = home_;
    return AnswerFromUnprivilegedChild([&] {
      setenv("HOME", QFile::encodeName(home).constData(), 1);
      setenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")).constData(), 1);
      if (!cwd.isEmpty() && !QDir::setCurrent(cwd)) return std::string("(cannot enter the working folder)");
      return work();
    });
  }

  static std::string Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(unreadable)";
  }

  QTemporaryDir dir_;
  QString root_;
  QString home_;
  QString examples_;
};

// Where the first run starts: never in a folder the user cannot save in while
// one of theirs can be had.
TEST_F(UserFolderTest, FirstRunStartsWhereTheUserMayWrite) {
  struct Case {
    const char* name;
    bool examplesWritable;
    bool homeWritable;
    const char* documents;  // "" none, "own" the user's, "root" root's and read-only
    const char* ownFolder;  // "" none, "own" the user's Quarzel folder already there
    const char* expected;
  };
  const Case cases[] = {
      {"examples the user may write (a build tree)", true, true, "", "", "examples"},
      {"installed examples, no documents folder yet", false, true, "", "", "home/Documents/Quarzel"},
      {"installed examples, documents folder of the user's", false, true, "own", "", "home/Documents/Quarzel"},
      {"installed examples, a Quarzel folder already there", false, false, "root", "own", "home/Documents/Quarzel"},
      {"documents folder the user may not write", false, true, "root", "", "home"},
      {"neither documents nor home writable", false, false, "", "", "examples"},
  };
  const std::string none = AsUser(QString(), [&] { return Shown(CUserFolder::FirstRunFolder(Path("no-examples"))); });
  EXPECT_EQ(none, "-") << "without examples the program stays where it was started";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(home_).removeRecursively();
    home_ = Folder("home", c.homeWritable);
    if (std::string(c.documents) == "own") Folder("home/Documents", true);
    if (std::string(c.documents) == "root") Folder("home/Documents", false, 0755);
    if (std::string(c.ownFolder) == "own") Folder("home/Documents/Quarzel", true);
    ASSERT_EQ(chown(QFile::encodeName(examples_).constData(), c.examplesWritable ? quarzel_test::UnprivilegedUid() : 0,
                    0),
              0);
    chmod(QFile::encodeName(examples_).constData(), c.examplesWritable ? 0755 : 0555);

    const QString examples = examples_;
    const std::string answer = AsUser(QString(), [&] {
      const QString folder = CUserFolder::FirstRunFolder(examples);
      std::string reply = Shown(folder);
      // The copies are the user's to save over.
      if (folder != examples && QFileInfo(QDir(folder).filePath(QStringLiteral("granite.qzl"))).exists())
        reply += access(QFile::encodeName(QDir(folder).filePath(QStringLiteral("granite.qzl"))).constData(),
                        W_OK) == 0
                     ? " copies writable"
                     : " copies read-only";
      return reply;
    });
    const bool copied = QString::fromLatin1(c.expected).endsWith(QStringLiteral("Quarzel"));
    EXPECT_EQ(answer, std::string(c.expected) + (copied ? " copies writable" : ""));
    if (copied) {
      EXPECT_EQ(Read(Path(c.expected) + QStringLiteral("/granite.qzl")), "granite\n");
      EXPECT_EQ(Read(Path(c.expected) + QStringLiteral("/triaxial.csv")), "1,2\n");
    } else {
      EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("home/Documents/Quarzel/granite.qzl"))));
    }
  }
}

// What the user keeps in their folder stays theirs: a file of an example's
// name is not replaced, a link of one is neither replaced nor followed.
TEST_F(UserFolderTest, CopyingTheExamplesNeverReplacesOrFollowsWhatIsThere) {
  const QString own = Folder("home/Documents/Quarzel", true);
  Folder("home/Documents", true);
  Put("home/Documents/Quarzel/granite.qzl", "mine\n", true);
  const QString target = Path(QStringLiteral("home/elsewhere.csv"));
  ASSERT_EQ(symlink(QFile::encodeName(target).constData(),
                    QFile::encodeName(QDir(own).filePath(QStringLiteral("triaxial.csv"))).constData()),
            0);
  const QString examples = examples_;
  const std::string answer = AsUser(QString(), [&] { return Shown(CUserFolder::FirstRunFolder(examples)); });
  EXPECT_EQ(answer, "home/Documents/Quarzel");
  EXPECT_EQ(Read(QDir(own).filePath(QStringLiteral("granite.qzl"))), "mine\n");
  EXPECT_TRUE(QFileInfo(QDir(own).filePath(QStringLiteral("triaxial.csv"))).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(target));
}

// Every save dialog proposes a folder the user may write: the proposal's own
// when they may, else the same name in their folder.
TEST_F(UserFolderTest, SaveDialogsProposeAFolderTheUserMayWrite) {
  Folder("work", true);
  struct Case {
    const char* name;
    const char* cwd;
    const char* proposed;  // relative to the test's folder unless it starts with '='
    const char* expected;
  };
  const Case cases[] = {
      {"a file among the installed examples", "", "examples/granite.qzl", "home/Documents/Quarzel/granite.qzl"},
      {"the installed examples folder", "", "examples", "home/Documents/Quarzel"},
      {"the working folder, read-only", "examples", "=", "home/Documents/Quarzel"},
      {"a bare name in a read-only working folder", "examples", "=Quarzel1.qzl", "home/Documents/Quarzel/Quarzel1.qzl"},
      {"a folder since removed", "", "gone/a.xlsx", "home/Documents/Quarzel/a.xlsx"},
      {"a folder the user may write", "", "work/a.png", "work/a.png"},
      {"a bare name in a writable working folder", "work", "=a.png", "a.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString cwd = *c.cwd ? Path(QString::fromLatin1(c.cwd)) : QString();
    const QString proposed =
        c.proposed[0] == '=' ? QString::fromLatin1(c.proposed + 1) : Path(QString::fromLatin1(c.proposed));
    const std::string answer = AsUser(cwd, [&] {
      const std::string direct = Shown(CUserFolder::WritableProposal(proposed));
      // The dialog of the outputs proposes the same.
      AnsweringInteraction interaction;
      CSaveFileDialog::Request request;
      request.proposed = proposed;
      CSaveFileDialog::Ask(nullptr, request);
      return direct + " | " + Shown(interaction.saveRequests.value(0).proposed);
    });
    EXPECT_EQ(answer, std::string(c.expected) + " | " + c.expected);
  }
}

// Save writes where the safe writer can: a new file in a folder the user may
// write, or an old file there that is not read-only.
TEST_F(UserFolderTest, SaveWritesOnlyWhereTheUserMay) {
  Folder("work", true);
  Put("work/mine.qzl", "mine\n", true);
  chmod(QFile::encodeName(Path("work/mine.qzl")).constData(), 0644);
  Put("work/locked.qzl", "locked\n", true);
  struct Case {
    const char* path;
    bool writable;
  };
  const Case cases[] = {
      {"work/new.qzl", true},       {"work/mine.qzl", true},          {"work/locked.qzl", false},
      {"examples/granite.qzl", false}, {"examples/new.qzl", false}, {"gone/new.qzl", false},
  };
  for (const Case& c : cases) {
    const QString path = Path(QString::fromLatin1(c.path));
    const std::string answer = AsUser(QString(), [&] { return std::string(CUserFolder::CanWriteFile(path) ? "1" : "0"); });
    EXPECT_EQ(answer, c.writable ? "1" : "0") << c.path;
  }
}

}  // namespace
