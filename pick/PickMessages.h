#pragma once
// Warnings of the pick dialogs, shown through the application's message handler
// (a modal box, or whatever a test installs).

class QString;
class QWidget;

void ShowPickWarning(QWidget* parent, const QString& text);
