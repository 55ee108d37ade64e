// The window's font, chosen for its language: the Han characters that Chinese and Japanese share
// are drawn differently in each, and Korean wants a face with Hangul.
#pragma once

#include <QFont>
#include <QString>

// A font of Pixels pixels for the window speaking Language (a code of WindowLanguages()).
QFont WindowFont(int Pixels, const QString& Language);
