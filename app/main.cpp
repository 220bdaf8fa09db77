// Quarzel: rock-mass strength with the generalised Hoek-Brown criterion.
#include <QApplication>
#include <QIcon>

#include "app/CTessaraApp.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarzel"));
  QApplication::setOrganizationName(QStringLiteral("Brenvik"));
  QApplication::setDesktopFileName(QStringLiteral("quarzel"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quarzel.svg")));

  CTessaraApp quarzel;
  quarzel.Start(QApplication::arguments().mid(1));
  return application.exec();
}
