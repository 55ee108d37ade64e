#include "window_font.h"

QStringList WindowFontFamilies(const QString& Language) {
  // The first face installed is taken; Qt finds a missing character in another face.
  if (Language == QLatin1String("zh_CN"))
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
            QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")};
  if (Language == QLatin1String("ko"))
    return {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Source Han Sans KR"),
            QStringLiteral("NanumGothic"), QStringLiteral("UnDotum")};
  // Proportional kana keep the captions within the places the layout gives them; the Latin
  // letters of the other languages are drawn by the same face.
  return {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
          QStringLiteral("Noto Sans CJK JP")};
}

QFont WindowFont(int Pixels, const QString& Language) {
  QFont font;
  font.setFamilies(WindowFontFamilies(Language));
  font.setPixelSize(Pixels);
  return font;
}
