// SPDX-License-Identifier: GPL-3.0-or-later
// The report dialogs: the settings dialog's fields and its logo checks, and
// the export dialog's choices.
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "reportui/CExportReportDlg.h"
#include "reportui/CReportSettingsDlg.h"
#include "reportui/LogoImage.h"
#include "tests/AnsweringInteraction.h"

namespace {

// Encodes a single-colour image of the given size as PNG, wholly in memory. The buffer writes
// straight into `bytes` and must be open before the save. The tests call this again with the same
// size to get the bytes to compare with, so the picture must depend on nothing but its two
// arguments.
QByteArray PngBytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Returns the full path of the new file, or an empty string if it cannot be opened or takes fewer
// bytes than given. The file object closes as the function returns, so the bytes are on disk
// before a dialog opens the path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
  return path;
}

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in `_data` supplies the rows for the
// slot of the same name. The dialogs are never shown: the tests work their widgets directly and
// read the outcome back as a record or a set of choices.
class ReportDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void settingsDialogShowsTheRecordAndLimitsTheTexts() {
    ReportSettingsRecord record;
    record.author = QStringLiteral("A. Engineer");
    record.company = QStringLiteral("Rock & Co");
    record.projectNumber = QStringLiteral("P-17");
    CReportSettingsDlg dialog(record);
    QCOMPARE(dialog.Record(), record);
    QCOMPARE(dialog.AuthorEdit()->maxLength(), ReportSettingsRecord::kMaxNameLength);
    QCOMPARE(dialog.CompanyEdit()->maxLength(), ReportSettingsRecord::kMaxNameLength);
    QCOMPARE(dialog.ProjectNumberEdit()->maxLength(), ReportSettingsRecord::kMaxProjectNumberLength);
    QCOMPARE(dialog.LogoPreview()->text(), QStringLiteral("No logo"));
    QVERIFY(!dialog.RemoveButton()->isEnabled());

    // The keys go through the line edit as typing would. A hundred of them are more than it takes,
    // so the record ends up at exactly the limit.
    QTest::keyClicks(dialog.ProjectNumberEdit(), QString(100, QLatin1Char('9')));
    QCOMPARE(dialog.Record().projectNumber.size(), ReportSettingsRecord::kMaxProjectNumberLength);
  }

  void logoChosenThroughTheInteraction() {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("logo.png"), PngBytes(40, 20));
    // The dialog is not handed this object, so it has to exist before the click that asks for a
    // file. The chooser below answers with `path` at once, and anything the user would be told
    // collects in `messages`.
    AnsweringInteraction interaction;
    QString askedFilter;
    interaction.SetOpenFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
      askedFilter = filter;
      return path;
    });
    CReportSettingsDlg dialog{ReportSettingsRecord()};
    dialog.ChooseButton()->click();
    QVERIFY(askedFilter.contains(QStringLiteral("*.png")));
    // The record must hold the very bytes of the file; a second encoding of the same 40 by 20
    // picture is the reference.
    QCOMPARE(dialog.Record().logo, PngBytes(40, 20));
    QVERIFY(!dialog.LogoPreview()->pixmap().isNull());
    QVERIFY(interaction.messages.isEmpty());
    dialog.RemoveButton()->click();
    QVERIFY(dialog.Record().logo.isEmpty());
  }

  void refusedLogosLeaveTheOldOneAndSayWhy_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not an image") << QByteArray("sigci,mi\n100,10\n") << QStringLiteral("is not an image");
    // The first 60 bytes still hold the PNG signature (8 bytes) and the header chunk (25 bytes),
    // so the size can be read while the pixels cannot. A check of the header alone would let this
    // through.
    QTest::newRow("damaged image") << PngBytes(40, 20).left(60) << QStringLiteral("is not an image");
    // One pixel over the limit in width alone; the height of 2 turns up in the expected text.
    QTest::newRow("too many pixels") << PngBytes(kMaxLogoSide + 1, 2) << QStringLiteral("by 2 pixels; at most");
    QByteArray big = PngBytes(40, 20);
    // Zeros after a complete picture of an accepted size: the pixel limits are kept, and the byte
    // count alone is over.
    big.append(QByteArray(ReportSettingsRecord::kMaxLogoBytes, '\0'));
    QTest::newRow("too many bytes") << big << QStringLiteral("too large for a logo: at most 1024 KB");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("is not an image");
  }
  void refusedLogosLeaveTheOldOneAndSayWhy() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("picked.png"), bytes);
    ReportSettingsRecord record;
    // An earlier logo of a different size, so that a refused file which replaced or cleared it
    // would show in the comparison.
    record.logo = PngBytes(8, 8);
    CReportSettingsDlg dialog(record);
    AnsweringInteraction interaction;
    QVERIFY(!dialog.TakeLogoFile(path));
    QCOMPARE(dialog.Record().logo, record.logo);
    // Exactly one message per refusal, and it has to carry both the reason and the name of the
    // file.
    QCOMPARE(interaction.messages.size(), 1);
    QVERIFY2(interaction.messages.front().contains(reason), qPrintable(interaction.messages.front()));
    QVERIFY(interaction.messages.front().contains(QStringLiteral("picked.png")));
  }

  void logoThatIsNoFileIsRefused() {
    QTemporaryDir dir;
    QByteArray bytes;
    QString error;
    // The directory exists but cannot be read as a file; the second call tries a path where
    // nothing exists. Both must fail and leave `bytes` empty.
    QVERIFY(!ReadLogoFile(dir.path(), bytes, error));
    QVERIFY2(error.startsWith(QStringLiteral("Cannot read")), qPrintable(error));
    QVERIFY(!ReadLogoFile(dir.filePath(QStringLiteral("gone.png")), bytes, error));
    QVERIFY(bytes.isEmpty());
  }

  void exportDialogGreysTheUncertaintyWithoutARun() {
    ReportExportScope scope;
    scope.activeName = QStringLiteral("north.qzl");
    scope.openCount = 3;
    // The active analysis has no run but another open one has, so the uncertainty box depends on
    // which of the two scopes is chosen.
    scope.activeHasRun = false;
    scope.anyHasRun = true;
    ReportExportChoices asked;
    asked.uncertainty = true;
    CExportReportDlg dialog(asked, scope);
    QVERIFY(!dialog.DateBox()->isChecked());
    QVERIFY(!dialog.UncertaintyBox()->isEnabled());
    QVERIFY(dialog.UncertaintyBox()->toolTip().contains(QStringLiteral("no uncertainty run")));
    // The request asked for uncertainty, yet the choices must report false while the box is
    // greyed.
    QVERIFY(!dialog.Choices().uncertainty);
    QVERIFY(dialog.ActiveButton()->text().contains(QStringLiteral("north.qzl")));

    // Every open analysis: one of them has a run, and the wish comes back.
    dialog.AllButton()->setChecked(true);
    QVERIFY(dialog.UncertaintyBox()->isEnabled());
    // The tick returns without a click, so the dialog has to remember the original wish apart from
    // what the greyed box reports.
    QVERIFY(dialog.UncertaintyBox()->isChecked());
    dialog.FormatList()->setCurrentIndex(2);
    dialog.LabBox()->setChecked(false);
    dialog.ModulusBox()->setChecked(true);
    dialog.DateBox()->setChecked(true);
    // Starts from the default choices, so a field changed by accident would also break the
    // comparison.
    ReportExportChoices expected;
    expected.format = 2;
    expected.labSection = false;
    expected.modulus = true;
    expected.uncertainty = true;
    expected.date = true;
    expected.allAnalyses = true;
    QVERIFY(dialog.Choices() == expected);
    QCOMPARE(QString::fromLatin1(dialog.Format().suffix), QStringLiteral("html"));

    // One analysis open: only it can be reported.
    scope.openCount = 1;
    // The request now asks for all analyses with uncertainty. With one open, the first falls away,
    // and the second goes with it because `activeHasRun` is still false.
    CExportReportDlg single(expected, scope);
    QVERIFY(!single.AllButton()->isEnabled());
    QVERIFY(!single.Choices().allAnalyses);
    QVERIFY(!single.Choices().uncertainty);
  }
};

// Supplies the main function and the application object that widgets need before they can be
// built.
QTEST_MAIN(ReportDialogsTest)
#include "ReportDialogsTest.moc"
