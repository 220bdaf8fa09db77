#pragma once
// The modal questions and messages of the Page Setup dialog, behind an interface
// so that tests can answer them instead of a blocking window.

#include <QString>

#include <optional>

class QWidget;

class IPageSetupPrompts {
 public:
  virtual ~IPageSetupPrompts() = default;
  // A message with an OK button.
  virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
  // The name for a new auto-format, or nothing when the user cancels.
  virtual std::optional<QString> AskAutoFormatName(QWidget* parent) = 0;
};
