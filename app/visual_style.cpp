#include "visual_style.h"

#include <QApplication>
#include <QFile>
#include <QFont>

#include "error_boundary.h"
#include "language.h"
#include "window_font.h"
#include "window_messages.h"

void ApplyVisualStyle(QApplication& Application, TErrorReporter& Reporter) {
  // The resources live in the window's library, which the linker would otherwise leave out.
  Q_INIT_RESOURCE(pelmora);
  // Menus and message boxes are windows of their own, which take the application's font, not the
  // main window's: the same family for them, else the desktop's Japanese font may be a
  // monospaced one.
  QFont font = QApplication::font();
  font.setFamilies(WindowFontFamilies(SpokenLanguage()));
  QApplication::setFont(font);
  QFile style(QStringLiteral(":/styles/aqua_light_slate.qss"));
  if (!style.open(QIODevice::ReadOnly | QIODevice::Text)) {
    Reporter.Report(WindowText::StyleMissing());
    return;
  }
  // A style sheet stops fonts from passing to child controls; the sheet sets no font, so the
  // window's Japanese font is to reach every control as it does without a sheet.
  QApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
  Application.setStyleSheet(QString::fromUtf8(style.readAll()));
}
