/*
 * Builds the imaging code's user messages by looking up a Japanese source text in the ImagingText
 * context and filling in its numbered places. The Japanese text is both the lookup key and what is
 * shown when no translation is found, so rewording it here loses its translations until they are
 * updated too. Each translation has to keep the same numbered places, as the arguments are matched
 * by number and not by position.
 */
#include "imaging/imaging_messages.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>

namespace ImagingText {

// Takes the size of the camera frame, not of the reduced copy whose allocation failed.
QString FaceSearchOutOfMemory(int Width, int Height) {
  return QCoreApplication::translate(
             "ImagingText", "%1 x %2 ピクセルのカメラ画像から顔を探すためのメモリが足りません")
      .arg(Width)
      .arg(Height);
}

// The unit is itself looked up as a translation. Text that is not a number converts to 0, and the
// lower bound of 1 then prevents a division by zero.
QString PictureTooLarge(int Width, int Height, int MaxWidth, int MaxHeight) {
  // The limit's pixels are counted in the unit the language counts them in: 万 (ten thousand) in
  // Japanese, millions in English; the translation gives the unit's size.
  const int64_t unit =
      std::max<int64_t>(1, QCoreApplication::translate("ImagingText", "10000",
                                                       "pixels in the unit of %5 in the "
                                                       "picture limit's message")
                               .toLongLong());
  // A limit of 8000 x 6000 is 48000000 pixels, shown as 4800 with the unit 10000 and as 48 with a
  // unit of 1000000. The product is taken in 64 bits, since large sides would overflow an int, and
  // the division drops any remainder.
  return QCoreApplication::translate(
             "ImagingText",
             "%1 x %2 ピクセルで、画像の上限 %3 x %4 ピクセル（%5 万画素）を超えています")
      .arg(Width)
      .arg(Height)
      .arg(MaxWidth)
      .arg(MaxHeight)
      .arg(int64_t{MaxWidth} * MaxHeight / unit);
}

QString PhotoCannotEncode(const QString& Reason) {
  return QCoreApplication::translate("ImagingText", "写真を JPEG に変換できません: %1").arg(Reason);
}

// Both texts go in with one arg call, which replaces them in a single pass. With chained calls, a
// path containing %2 would have the reason put inside it.
QString PhotoCannotSave(const QString& Path, const QString& Reason) {
  return QCoreApplication::translate("ImagingText", "写真「%1」を保存できません: %2")
      .arg(Path, Reason);
}

QString PhotoFolderMissing(const QString& Folder) {
  return QCoreApplication::translate("ImagingText", "フォルダ「%1」がありません").arg(Folder);
}

// FirstName is the first name tried, with its ending. NameClip passes the finished sentence on as
// the reason inside ClipCannotName.
QString PhotoNamesUsedUp(const QString& FirstName) {
  return QCoreApplication::translate("ImagingText", "%1 以降のミリ秒の名前がすべて使われています")
      .arg(FirstName);
}

// Part is the hidden file's path, given because the clip stays under that name. Path and reason
// again go in together, as either may contain a percent sign.
QString ClipCannotName(const QString& Part, const QString& Reason) {
  return QCoreApplication::translate("ImagingText",
                                     "録画に名前を付けられません。「%1」のまま残します: %2")
      .arg(Part, Reason);
}

QString StampCannotRead(const QString& Name, const QString& Reason) {
  return QCoreApplication::translate("ImagingText", "スタンプ「%1」を読み込めません: %2")
      .arg(Name, Reason);
}

// The limit is one side of a square, so place 3 occurs twice and a single arg call fills both.
QString StampTooLarge(int Width, int Height, int MaxSide) {
  return QCoreApplication::translate(
             "ImagingText", "%1 x %2 ピクセルで、スタンプの上限 %3 x %3 ピクセルを超えています")
      .arg(Width)
      .arg(Height)
      .arg(MaxSide);
}

QString FileEmpty() { return QCoreApplication::translate("ImagingText", "ファイルが空です"); }

QString NotARegularFile() {
  return QCoreApplication::translate("ImagingText", "通常のファイルではありません");
}

// LimitMB is printed as it comes, so the caller converts from bytes first.
QString ProgressivePictureTooLarge(int Width, int Height, int LimitMB) {
  return QCoreApplication::translate("ImagingText",
                                     "%1 x %2 ピクセルのプログレッシブ JPEG で、読み込むには %3 MB "
                                     "を超えるメモリが要ります")
      .arg(Width)
      .arg(Height)
      .arg(LimitMB);
}

QString ThumbnailUnreadable(const QString& Reason) {
  return QCoreApplication::translate("ImagingText", "ファイルを開けません: %1").arg(Reason);
}

QString ThumbnailEmpty() {
  return QCoreApplication::translate("ImagingText", "空のファイルです（0 バイト）");
}

QString ThumbnailNotAPicture() {
  return QCoreApplication::translate("ImagingText",
                                     "写真として読み込めません（JPEG ではないか、壊れています）");
}

QString ThumbnailCutShort() {
  return QCoreApplication::translate("ImagingText",
                                     "途中で切れています（最後まで書かれていない写真です）");
}

QString ThumbnailTooLarge(int Width, int Height, int LimitMB) {
  return QCoreApplication::translate(
             "ImagingText",
             "%1 x %2 ピクセルで、縮小表示に %3 MB を超えるメモリが要るため表示しません")
      .arg(Width)
      .arg(Height)
      .arg(LimitMB);
}

// Like the two PNG messages after it, this names no file, so whoever shows it has to say which one
// is meant.
QString NotAPng() {
  return QCoreApplication::translate("ImagingText", "PNG ファイルではありません");
}

QString PngHeaderBroken() {
  return QCoreApplication::translate("ImagingText",
                                     "PNG のヘッダーが途中で切れているか壊れています");
}

QString PngPixelsBroken() {
  return QCoreApplication::translate("ImagingText",
                                     "PNG の画像データが途中で切れているか壊れています");
}

}  // namespace ImagingText
