// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a shell test starts from: a settings store and a folder of its own,
// the user's questions answered and the messages the program would show
// collected instead (AnsweringInteraction), and the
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
#include "tests/AnsweringInteraction.h"
#include "tests/app/ShellTestOptions.h"
#include "tests/settings/TempSettingsStore.h"

class ShellTestBase : public QObject {
 protected:
  std::unique_ptr<TempSettingsStore> store_;
  std::unique_ptr<QTemporaryDir> files_;
  std::unique_ptr<CTessaraApp> app_;
  AnsweringInteraction interaction_;
  QStringList& messages_ = interaction_.messages;

  // For init(): a new store and folder; messages are collected.
  void SetUpShell() {
    store_ = std::make_unique<TempSettingsStore>();
    files_ = std::make_unique<QTemporaryDir>();
    interaction_.Reset();
  }
  // For cleanup(): the application ends while the messages are still collected.
  void TearDownShell() { app_.reset(); }

  CMainFrame* Start(const QStringList& arguments = {}, bool splash = false) {
    CTessaraApp::Options options = ShellTestOptions(store_->Root(), files_->path(), splash);
    options.interaction = &interaction_;
    app_ = std::make_unique<CTessaraApp>(options);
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
