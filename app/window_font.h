// The window's font, chosen for its language: the Han characters that Chinese and Japanese share
// are drawn differently in each, and Korean wants a face with Hangul.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The one font family of the window, its menus and its message boxes speaking Language (a code
// of WindowLanguages()), first found first.
QStringList WindowFontFamilies(const QString& Language);
// A font of Pixels pixels of those families.
QFont WindowFont(int Pixels, const QString& Language);
