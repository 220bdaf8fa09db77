/*
 * Fixes the message kind, so callers give only parent and text.
 */
#include "pick/PickMessages.h"

#include "app/CUserMessages.h"

void ShowPickWarning(QWidget* parent, const QString& text) {
  CUserMessages::Show(parent, CUserMessages::Kind::Warning, text);
}
