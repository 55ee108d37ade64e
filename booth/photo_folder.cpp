#include "booth/photo_folder.h"

#include <QDir>

#include <filesystem>
#include <stdexcept>
#include <system_error>

void MakePhotoFolder(const QString& Folder) {
  std::error_code Error;
  const std::filesystem::path Path(Folder.toStdU16String());
  std::filesystem::create_directories(Path, Error);
  if (!Error && !std::filesystem::is_directory(Path, Error))
    Error = std::make_error_code(std::errc::not_a_directory);
  if (!Error) return;
  throw std::runtime_error(
      QStringLiteral("写真の保存先フォルダ「%1」を作れません: %2")
          .arg(QDir::toNativeSeparators(Folder), QString::fromLocal8Bit(Error.message()))
          .toStdString());
}
