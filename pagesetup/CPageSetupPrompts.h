#pragma once
// The prompts as the user sees them: a message box, and the
// "New Auto-Format Name" dialog.

#include "pagesetup/IPageSetupPrompts.h"

class CPageSetupPrompts : public IPageSetupPrompts {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override;
  std::optional<QString> AskAutoFormatName(QWidget* parent) override;
};
