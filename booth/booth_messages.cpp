#include "booth/booth_messages.h"

namespace BoothText {

QString PhotoFolderCannotMake(const QString& Folder, const QString& Reason) {
  return QStringLiteral("写真の保存先フォルダ「%1」を作れません: %2").arg(Folder, Reason);
}

QString PhotoNotTaken(const QString& Why) {
  return QStringLiteral("撮影しませんでした（ライブの映像がありません）。%1").arg(Why);
}

}  // namespace BoothText
