/*
 * Makes the folder and then checks it, with one error code carrying the outcome of both steps into
 * the exception's text.
 */
#include "booth/photo_folder.h"
#include "booth/booth_messages.h"
#include "imaging/message_catalogue.h"

#include <QDir>

#include <filesystem>
#include <stdexcept>
#include <system_error>

void MakePhotoFolder(const QString& Folder) {
  std::error_code error;
  const std::filesystem::path path(Folder.toStdU16String());
  std::filesystem::create_directories(path, error);
  // A path that exists but is no folder is refused too, even when the creation reported no error.
  if (!error && !std::filesystem::is_directory(path, error))
    error = std::make_error_code(std::errc::not_a_directory);
  if (!error) return;
  throw std::runtime_error(BoothText::PhotoFolderCannotMake(QDir::toNativeSeparators(Folder),
                                                            SystemReason(error.value()))
                               .toStdString());
}
