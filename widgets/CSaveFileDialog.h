#pragma once
// Asks the user where to write a file: the save dialog of the outputs (pictures,
// workbooks). Tests install a handler that answers instead of a blocking dialog.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class CSaveFileDialog {
 public:
  struct Request {
    QString caption;
    // A proposed file path, or a folder, or empty for the working directory.
    QString proposed;
    // Name filters such as "PNG (*.png)", the first one selected.
    QStringList filters;
  };
  using Handler = std::function<QString(QWidget* parent, const Request& request)>;

  // The chosen path, or empty for Cancel. The dialog asks before replacing a
  // file, and a name typed without an extension gets the selected filter's.
  // A proposal in a folder the user cannot write moves to one of theirs
  // (CUserFolder::WritableProposal); the handler is given the moved one.
  static QString Ask(QWidget* parent, const Request& request);
  // Installs a handler (an empty one restores the dialog); returns the previous one.
  static Handler SetHandler(Handler handler);

  // Tells the user that the file at path could not be written, with the
  // reason, and that an older file there is unchanged.
  static void ReportFailure(QWidget* parent, const QString& path, const QString& reason);

  // The extension of a filter's first pattern without its dot ("png" for
  // "PNG (*.png)"); empty when it has none.
  static QString FilterSuffix(const QString& filter);
};
