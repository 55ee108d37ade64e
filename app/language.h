// The language the program speaks, one of WindowLanguages(): chosen at start-up from the command
// line, else the remembered choice, else the desktop's locale, and installed before any window is
// made.
#pragma once

#include <QString>

class QCoreApplication;

// "ja" when the locale named Name (as in LC_ALL, LC_MESSAGES or LANG) is Japanese, or when none
// is set (empty, C or POSIX); the window's language of the locale's language ("de_DE.UTF-8":
// "de"); "en" for any other.
QString LanguageOfLocale(const QString& Name);
// The locale's language from the environment: LC_ALL, else LC_MESSAGES, else LANG.
QString LanguageOfEnvironment();
// Asked (the command line), else Remembered, else the environment's language.
QString ChooseLanguage(const QString& Asked, const QString& Remembered);

// Sets the process up to speak Language before the libraries say anything: their gettext
// messages (GStreamer, GLib) and the system messages the program translates itself.
void PrepareLanguage(const QString& Language);
// Installs the program's translation for Language and Qt's own (its standard buttons) into
// Application; false when a catalogue is missing (the texts are then Japanese, or Qt's English).
bool InstallLanguage(QCoreApplication& Application, const QString& Language);
// The language installed last ("ja" before any).
QString SpokenLanguage();
