// The languages the window speaks: their codes, as --language, the remembered choice and the
// catalogues' names write them, and each language's name in itself, for the language menu.
#pragma once

#include <QList>
#include <QString>

struct TWindowLanguage {
  QString Code;         // "ja", "en", "zh_CN", ...
  QString OwnName;      // the language named in itself: 日本語, English, 简体中文, ...
  QString EnglishName;  // for the menu entry's object name: ActionLanguageJapanese, ...
};

// In the order the language menu lists them, Japanese (the texts' own language) first.
const QList<TWindowLanguage>& WindowLanguages();
bool IsWindowLanguage(const QString& Code);
