/*
 * Puts the header's names and the PELMORA_VERSION macro into Qt's application-wide properties
 * through static setters.
 */
#include "application_identity.h"

#include <QGuiApplication>

void SetApplicationIdentity() {
  QGuiApplication::setApplicationName(QLatin1String(ApplicationName));
  QGuiApplication::setApplicationVersion(QLatin1String(PELMORA_VERSION));
  QGuiApplication::setDesktopFileName(QLatin1String(DesktopFileName));
}
