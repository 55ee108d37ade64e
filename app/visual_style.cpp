#include "visual_style.h"

#include <QApplication>
#include <QFile>

#include "error_boundary.h"

void ApplyVisualStyle(QApplication& Application, TErrorReporter& Reporter) {
  QFile Style(QStringLiteral(":/styles/aqua_light_slate.qss"));
  if (!Style.open(QIODevice::ReadOnly | QIODevice::Text)) {
    Reporter.Report(QStringLiteral("Style 'Aqua Light Slate' not found."));
    return;
  }
  Application.setStyleSheet(QString::fromUtf8(Style.readAll()));
}
