#pragma once
// What a shell test starts from: a settings store and a folder of its own,
// the messages the program would show collected instead, and the
// application, started when the test asks, as ShellTestOptions gives it.
#include <QAction>
#include <QLineEdit>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/COpenDocument.h"
#include "app/CTessaraApp.h"
#include "document/CTessaraDoc.h"
#include "sidebar/CDockForm.h"
#include "tests/app/ShellTestOptions.h"
#include "tests/settings/TempSettingsStore.h"
#include "widgets/CUserMessages.h"

class ShellTestBase : public QObject {
 protected:
  std::unique_ptr<TempSettingsStore> store_;
  std::unique_ptr<QTemporaryDir> files_;
  std::unique_ptr<CTessaraApp> app_;
  QStringList messages_;

  // For init(): a new store and folder; messages are collected.
  void SetUpShell() {
    store_ = std::make_unique<TempSettingsStore>();
    files_ = std::make_unique<QTemporaryDir>();
    messages_.clear();
    CUserMessages::SetHandler([this](QWidget*, CUserMessages::Kind, const QString& text) { messages_.append(text); });
  }
  // For cleanup(): the application ends while the handler still collects.
  void TearDownShell() {
    app_.reset();
    CUserMessages::SetHandler({});
  }

  CMainFrame* Start(const QStringList& arguments = {}, bool splash = false) {
    app_ = std::make_unique<CTessaraApp>(ShellTestOptions(store_->Root(), files_->path(), splash));
    app_->Start(arguments);
    return app_->mainFrame();
  }
  CMainFrame* Frame() const { return app_->mainFrame(); }
  CDockForm* Form() const { return Frame()->dockForm(); }
  CTessaraDoc& ActiveDoc() const { return Frame()->activeChild()->openDocument()->doc(); }

  // Types into a field as a user would: the old text deleted first.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  void Type(CDockForm::Field field, const QString& text) { Type(Form()->FieldEdit(field), text); }
  void Trigger(int id) {
    QAction* action = Frame()->action(id);
    QVERIFY2(action, qPrintable(QString::number(id)));
    action->trigger();
  }
};
