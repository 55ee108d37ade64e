#include "booth/format_words.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdlib>

namespace {

struct TCommonName {
  const char* SubType;
  const char* Name;
};

// The subtypes whose usual name is not the four characters the description carries.
constexpr TCommonName CommonNames[] = {
    {"MJPG", "MJPEG"},        {"H264", "H.264"},        {"HEVC", "H.265"},
    {"VP80", "VP8"},          {"MPG2", "MPEG-2"},       {"Y800", "Grey"},
    {"RGB24", "RGB 24-bit"},  {"RGB32", "RGB 32-bit"},  {"ARGB32", "ARGB 32-bit"},
    {"RGB565", "RGB 16-bit"}, {"RGB555", "RGB 15-bit"},
};

// The subtype a description names: "Major Type: Video - Sub Type: YUY2 Format: ..." gives "YUY2".
QString SubTypeOf(const QString& Description) {
  static const QRegularExpression subType(QStringLiteral("Sub Type: (.*) Format:"));
  const QRegularExpressionMatch match = subType.match(Description);
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

}  // namespace

QString FormatName(const QString& SubType) {
  if (SubType.isEmpty() || SubType == QLatin1String("UnKnown"))
    return QCoreApplication::translate("FormatWords", "不明な形式");
  for (const TCommonName& common : CommonNames)
    if (SubType == QLatin1String(common.SubType)) return QLatin1String(common.Name);
  return SubType;
}

QString FormatWords(const TMediaType& Type) {
  // A top-down format stores its height negative.
  const QString name = FormatName(SubTypeOf(Type.Description));
  const int width = Type.Width, height = std::abs(Type.Height);
  if (Type.FramesPerSecond <= 0)
    return QCoreApplication::translate("FormatWords", "%1 %2 × %3")
        .arg(name)
        .arg(width)
        .arg(height);
  return QCoreApplication::translate("FormatWords", "%1 %2 × %3、毎秒 %4 コマ")
      .arg(name)
      .arg(width)
      .arg(height)
      .arg(Type.FramesPerSecond);
}
