// SPDX-License-Identifier: GPL-3.0-or-later
// File > Report Settings and File > Export Report in the shell: the settings
// kept for the next run, the export dialog's choices reaching the report job
// (which analyses, what is included, the format, the path), the uncertainty
// section from the document's last run, a failure told and never taken for
// success, and the report opened on request.
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

#include "app/CReportCommands.h"
#include "app/CUncertaintyCommand.h"
#include "commands/CommandIds.h"
#include "reportui/CExportReportDlg.h"
#include "reportui/CReportSettingsDlg.h"
#include "tests/UnprivilegedUser.h"
#include "tests/app/ShellTestBase.h"
#include "uncertaintyui/CUncertaintyDlg.h"

namespace {

// The name is read as Latin-1, so keep it to plain ASCII file names such as "shale-slope.qzl".
QString Example(const char* name) { return QStringLiteral(QUARZEL_EXAMPLES_DIR "/") + QLatin1String(name); }

}  // namespace

// Each export test plays the user in two places: the dialog runner answers whatever dialog opens,
// and interaction_.saveAnswer answers the file chooser. Tests that call AnswerExport also replace
// the writer, so no report file is made and jobs_ shows what was handed over. The last two tests
// leave the command's own writer in place and look at the file, or at its absence.
class ReportCommandsTest : public ShellTestBase {
  Q_OBJECT

 private:
  // What the export's questions were answered with and what reached the writer.
  QList<ReportJob> jobs_;
  // Counts the dialogs shown besides the export dialog itself, so 0 means that nothing was asked
  // after it.
  int questions_ = 0;
  QString writerError_;

  // Answers the export dialog with `choose` and the question with `open`.
  void AnswerExport(std::function<void(CExportReportDlg&)> choose, bool open) {
    // The runner is kept and called later, by the trigger, so `choose` and `open` are captured by
    // value. It gives back the result code the dialog would have ended with.
    interaction_.SetDialogRunner([this, choose, open](QDialog& dialog) {
      if (auto* exporting = qobject_cast<CExportReportDlg*>(&dialog)) {
        choose(*exporting);
        return int(QDialog::Accepted);
      }
      // The cast to a reference throws for a dialog that is not a message box, so an unexpected
      // dialog breaks the test instead of being answered unnoticed.
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      ++questions_;
      // A box with another text is cancelled but has been counted already, so questions_ == 1
      // together with an opened report means that this question was the only one.
      if (!box.text().contains(QStringLiteral("Open the report now?"))) return int(QMessageBox::Cancel);
      return int(open ? QMessageBox::Yes : QMessageBox::No);
    });
    Frame()->reportCommands()->SetWriter([this](const ReportJob& job, QString& error) {
      jobs_.append(job);
      error = writerError_;
      return writerError_.isEmpty();
    });
  }

 private slots:
  void init() {
    SetUpShell();
    jobs_.clear();
    questions_ = 0;
    writerError_.clear();
  }
  // The jobs hold their documents; they go before the application.
  void cleanup() {
    jobs_.clear();
    TearDownShell();
  }

  void settingsAreKeptForTheNextRun() {
    Start();
    QVERIFY(Frame()->action(ID_REPORT_SETTINGS)->isEnabled());
    QVERIFY(!Frame()->action(ID_REPORT_SETTINGS)->toolTip().isEmpty());
    interaction_.SetDialogRunner([](QDialog& dialog) {
      auto& settings = dynamic_cast<CReportSettingsDlg&>(dialog);
      settings.AuthorEdit()->setText(QStringLiteral("A. Engineer"));
      settings.ProjectNumberEdit()->setText(QStringLiteral("P-17"));
      return int(QDialog::Accepted);
    });
    Trigger(ID_REPORT_SETTINGS);
    // Destroying the application ends the first run. What the second one shows in its dialog must
    // then have come from the store, not from memory.
    app_.reset();

    Start();
    QString author, project;
    interaction_.SetDialogRunner([&](QDialog& dialog) {
      auto& settings = dynamic_cast<CReportSettingsDlg&>(dialog);
      author = settings.AuthorEdit()->text();
      project = settings.ProjectNumberEdit()->text();
      // This text is typed and then rejected. The record read from the store below must still hold
      // "A. Engineer".
      settings.AuthorEdit()->setText(QStringLiteral("not kept"));
      return int(QDialog::Rejected);
    });
    Trigger(ID_REPORT_SETTINGS);
    QCOMPARE(author, QStringLiteral("A. Engineer"));
    QCOMPARE(project, QStringLiteral("P-17"));
    QCOMPARE(ReportSettingsRecord::Load(store_->Store()).author, QStringLiteral("A. Engineer"));
    QVERIFY(messages_.isEmpty());
  }

  void choicesReachTheReportJob() {
    Start();
    QVERIFY(Frame()->OpenDocumentFile(Example("granite-tunnel.qzl")));
    // Opened last, so this is the active analysis. The proposed file name and the first place in
    // the job depend on that.
    CChildFrame* active = Frame()->OpenDocumentFile(Example("shale-slope.qzl"));
    QVERIFY(active);
    QVERIFY(Frame()->action(ID_EXPORT_REPORT)->isEnabled());
    const QString target = files_->filePath(QStringLiteral("units"));
    interaction_.saveAnswer = target;  // no extension: the format's is added
    AnswerExport(
        [](CExportReportDlg& dialog) {
          // A check that fails in here leaves only the lambda: the failure is recorded, but the
          // export goes on with the choices made so far.
          QVERIFY(!dialog.DateBox()->isChecked());
          // No uncertainty run was made for this document, so the section cannot be chosen.
          QVERIFY(!dialog.UncertaintyBox()->isEnabled());
          // Index 1 is ODF Text, which decides the proposed name, the chooser's filter and the
          // extension added to "units".
          dialog.FormatList()->setCurrentIndex(1);
          dialog.AllButton()->setChecked(true);
          dialog.ModulusBox()->setChecked(true);
          dialog.LabBox()->setChecked(false);
        },
        true);
    Trigger(ID_EXPORT_REPORT);

    QCOMPARE(interaction_.saveRequests.size(), 1);
    const SaveFileRequest& asked = interaction_.saveRequests.front();
    QVERIFY2(asked.proposed.endsWith(QStringLiteral("/shale-slope.odt")), qPrintable(asked.proposed));
    QCOMPARE(asked.filters, QStringList{QStringLiteral("ODF Text (*.odt)")});
    QCOMPARE(jobs_.size(), 1);
    const ReportJob& job = jobs_.front();
    QCOMPARE(job.path, target + QStringLiteral(".odt"));
    QCOMPARE(int(job.analyses.size()), 3);  // the new analysis of the start too
    // The active analysis leads the job although it was opened last.
    QCOMPARE(job.analyses.front().document.get(), active->openDocument());
    QVERIFY(job.choices.allAnalyses && job.choices.modulus && !job.choices.labSection && !job.choices.date);
    QCOMPARE(job.choices.format, 1);
    QVERIFY(!job.analyses.front().uncertainty);
    // Asked, and opened.
    QCOMPARE(questions_, 1);
    QCOMPARE(interaction_.opened, QList<QUrl>{QUrl::fromLocalFile(target + QStringLiteral(".odt"))});
    QVERIFY(messages_.isEmpty());

    // The choices are remembered for the run; answered No, nothing opens.
    interaction_.opened.clear();
    bool remembered = false;
    // `job` refers into jobs_. The comparison runs while the dialog is up, before the writer
    // appends the second job and may move the list's elements.
    AnswerExport([&](CExportReportDlg& dialog) { remembered = dialog.Choices() == job.choices; }, false);
    Trigger(ID_EXPORT_REPORT);
    QVERIFY(remembered);
    QVERIFY(interaction_.opened.isEmpty());
  }

  void uncertaintySectionFromTheDocumentsLastRun() {
    Start();
    CChildFrame* granite = Frame()->OpenDocumentFile(Example("granite-tunnel.qzl"));
    QVERIFY(granite);
    interaction_.SetDialogRunner([](QDialog& dialog) {
      auto& uncertainty = dynamic_cast<CUncertaintyDlg&>(dialog);
      uncertainty.SamplesBox()->setValue(500);
      // The spy is connected before the run starts, and it is waited on only if StartRun says that
      // a run began, for at most 60000 ms, one minute.
      QSignalSpy ended(&uncertainty, &CUncertaintyDlg::runEnded);
      if (uncertainty.StartRun()) ended.wait(60000);
      // Leaving the dialog with Rejected must not lose the run: it still counts as the document's
      // last one.
      return int(QDialog::Rejected);
    });
    Trigger(ID_UNCERTAINTY);
    // The run is looked up by document and the result is null if there was none, hence the check
    // before it is used.
    const UncertaintySettings* run = Frame()->uncertaintyCommand()->LastRun(granite->openDocument());
    QVERIFY(run);
    QCOMPARE(run->samples, 500);

    interaction_.saveAnswer = files_->filePath(QStringLiteral("granite.pdf"));
    AnswerExport(
        [](CExportReportDlg& dialog) {
          QVERIFY(dialog.UncertaintyBox()->isEnabled());
          dialog.UncertaintyBox()->setChecked(true);
        },
        false);
    Trigger(ID_EXPORT_REPORT);
    QCOMPARE(jobs_.size(), 1);
    // "All analyses" was not chosen, so only the active one is exported, though the new analysis
    // of the start is open too.
    QCOMPARE(int(jobs_.front().analyses.size()), 1);
    QVERIFY(jobs_.front().analyses.front().uncertainty);
    // The 500 set in the dialog's box has passed through LastRun into the job.
    QCOMPARE(jobs_.front().analyses.front().uncertainty->samples, 500);
  }

  void failureIsToldAndNotTakenForSuccess() {
    Start();
    interaction_.saveAnswer = files_->filePath(QStringLiteral("r.html"));
    writerError_ = QStringLiteral("No space left on device");
    // The question would be answered Yes, so a report wrongly taken as written would show up in
    // interaction_.opened as well as in questions_.
    AnswerExport([](CExportReportDlg&) {}, true);
    Trigger(ID_EXPORT_REPORT);
    QCOMPARE(jobs_.size(), 1);
    QCOMPARE(questions_, 0);
    QVERIFY(interaction_.opened.isEmpty());
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_.front().contains(QStringLiteral("No space left on device")));
    QVERIFY(messages_.front().contains(QStringLiteral("r.html")));

    // Cancel in the file chooser writes nothing and says nothing.
    interaction_.saveAnswer.clear();
    // The writer is still set to fail. Had the export reached it, there would be a second job and
    // a second message; both counts stay at the 1 left by the first export.
    Trigger(ID_EXPORT_REPORT);
    QCOMPARE(jobs_.size(), 1);
    QCOMPARE(messages_.size(), 1);
  }

  // The report layer writes what was chosen: the settings' author and
  // project number and the analysis's file in the title block, read back
  // from the HTML and, where pdftotext is installed, from the PDF.
  void reportIsWrittenWithTheSettings_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    // The number is the index in the dialog's format list: 2 for HTML, 0 for PDF.
    QTest::newRow("html") << 2 << QStringLiteral("granite.html");
    QTest::newRow("pdf") << 0 << QStringLiteral("granite.pdf");
  }
  void reportIsWrittenWithTheSettings() {
    QFETCH(int, format);
    QFETCH(QString, name);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Skips the PDF row only; the HTML row needs no outside tool.
    if (format == 0 && pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    ReportSettingsRecord by;
    by.author = QStringLiteral("A. Engineer");
    by.projectNumber = QStringLiteral("P-4711");
    // Saved before the application starts, so the export has to find the settings in the store as
    // it would after an earlier run.
    QVERIFY(by.Save(store_->Store()));
    Start();
    QVERIFY(Frame()->OpenDocumentFile(Example("granite-tunnel.qzl")));
    const QString path = files_->filePath(name);
    interaction_.saveAnswer = path;
    interaction_.SetDialogRunner([format](QDialog& dialog) {
      if (auto* exporting = qobject_cast<CExportReportDlg*>(&dialog)) {
        exporting->FormatList()->setCurrentIndex(format);
        return int(QDialog::Accepted);
      }
      // Any other dialog, such as the question about opening the report, is answered No, so no
      // viewer is started.
      return int(QMessageBox::No);
    });
    Trigger(ID_EXPORT_REPORT);
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(QLatin1Char('\n'))));
    QString text;
    if (format == 0) {
      QProcess process;
      // The "-" makes pdftotext write the text to its standard output, where it is read back
      // without a second file.
      process.start(pdftotext, {path, QStringLiteral("-")});
      QVERIFY(process.waitForFinished(60000));
      text = QString::fromUtf8(process.readAllStandardOutput());
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      text = QString::fromUtf8(file.readAll());
    }
    for (const QString& expected : {by.author, by.projectNumber, QStringLiteral("granite-tunnel.qzl")})
      QVERIFY2(text.contains(expected), qPrintable(expected));
  }

  // A folder the user may not write: the user is told, nothing is asked
  // about opening it, and no file appears.
  void readOnlyFolderIsToldAsAFailure() {
    Start();
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    // QTemporaryDir creates a folder only its owner may enter. With 0755 another user can pass
    // through it, so the refusal comes from "shared" and not from its parent.
    QVERIFY(chmod(root.constData(), 0755) == 0);
    const QString folder = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    const QString path = folder + QStringLiteral("/granite.html");
    interaction_.saveAnswer = path;
    interaction_.SetDialogRunner([this](QDialog& dialog) {
      if (auto* exporting = qobject_cast<CExportReportDlg*>(&dialog)) {
        exporting->FormatList()->setCurrentIndex(2);
        return int(QDialog::Accepted);
      }
      ++questions_;
      return int(QMessageBox::No);
    });
    // Permission bits do not hold back root, so the export runs inside the helper. Its question
    // count and messages come back as one string, and the checks below rely on that string, not on
    // the members.
    const std::string answer = quarzel_test::AnswerFromUnprivilegedChild([&] {
      Trigger(ID_EXPORT_REPORT);
      return QStringLiteral("%1 questions; %2").arg(questions_).arg(messages_.join(QLatin1Char('|'))).toStdString();
    });
    // Made writable again before the checks, since a failed check returns at once and would leave
    // the folder read-only when the temporary folder is removed.
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    const QString told = QString::fromStdString(answer);
    // With no question asked and one message, the string reads "0 questions; " followed directly
    // by that message, so this checks the count and the start of the message together.
    QVERIFY2(told.startsWith(QStringLiteral("0 questions; Cannot save")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("granite.html")), qPrintable(told));
    QVERIFY(!QFileInfo::exists(path));
  }
};

QTEST_MAIN(ReportCommandsTest)
#include "ReportCommandsTest.moc"
