#include "imaging/imaging_messages.h"

#include <cstdint>

namespace ImagingText {

QString FaceSearchOutOfMemory(int Width, int Height) {
  return QStringLiteral("%1 x %2 ピクセルのカメラ画像から顔を探すためのメモリが足りません")
      .arg(Width)
      .arg(Height);
}

QString PictureTooLarge(int Width, int Height, int MaxWidth, int MaxHeight) {
  return QStringLiteral(
             "%1 x %2 ピクセルで、画像の上限 %3 x %4 ピクセル（%5 万画素）を超えています")
      .arg(Width)
      .arg(Height)
      .arg(MaxWidth)
      .arg(MaxHeight)
      .arg(int64_t{MaxWidth} * MaxHeight / 10000);
}

QString PhotoCannotEncode(const QString& Reason) {
  return QStringLiteral("写真を JPEG に変換できません: %1").arg(Reason);
}

QString PhotoCannotSave(const QString& Path, const QString& Reason) {
  return QStringLiteral("写真「%1」を保存できません: %2").arg(Path, Reason);
}

QString PhotoFolderMissing(const QString& Folder) {
  return QStringLiteral("フォルダ「%1」がありません").arg(Folder);
}

QString PhotoNamesUsedUp(const QString& FirstName) {
  return QStringLiteral("%1 以降のミリ秒の名前がすべて使われています").arg(FirstName);
}

QString StampCannotRead(const QString& Name, const QString& Reason) {
  return QStringLiteral("スタンプ「%1」を読み込めません: %2").arg(Name, Reason);
}

QString StampTooLarge(int Width, int Height, int MaxSide) {
  return QStringLiteral("%1 x %2 ピクセルで、スタンプの上限 %3 x %3 ピクセルを超えています")
      .arg(Width)
      .arg(Height)
      .arg(MaxSide);
}

QString FileEmpty() { return QStringLiteral("ファイルが空です"); }

QString NotAPng() { return QStringLiteral("PNG ファイルではありません"); }

QString PngHeaderBroken() {
  return QStringLiteral("PNG のヘッダーが途中で切れているか壊れています");
}

QString PngPixelsBroken() {
  return QStringLiteral("PNG の画像データが途中で切れているか壊れています");
}

}  // namespace ImagingText
