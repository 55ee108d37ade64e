// Which language of the window a locale's name asks for, by its language and, for Chinese, its
// script: "de_DE.UTF-8" German, "zh_CN" or "zh_SG" Simplified Chinese.
#pragma once

#include <QString>

// The code of the window's language for the locale Name (as in LANG: language_TERRITORY.CODESET
// @MODIFIER); English for a language the window does not speak, Traditional Chinese among them.
QString LanguageOfLocaleName(const QString& Name);
