#include "window_font.h"

#include <QStringList>

QFont WindowFont(int Pixels, const QString& Language) {
  QFont font;
  // The first face installed is taken; Qt finds a missing character in another face.
  if (Language == QLatin1String("zh_CN")) {
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")});
  } else if (Language == QLatin1String("ko")) {
    font.setFamilies({QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Source Han Sans KR"),
                      QStringLiteral("NanumGothic"), QStringLiteral("UnDotum")});
  } else {
    // Proportional kana keep the captions nearly within the places the layout gives them; the
    // Latin letters of the other languages are drawn by the same face.
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
  }
  font.setPixelSize(Pixels);
  return font;
}
