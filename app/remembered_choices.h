// The user's choices kept from one run to the next: the camera, its format, the stamp, the zoom
// and the booth's options, in an INI file of the user's configuration folder, written as soon as
// a choice changes. A file that cannot be read or parsed is left alone and not used.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

#include "booth_options.h"

class TChoiceStore {
 public:
  // Uses File; when it exists but is unreadable or broken, says so in one line on stderr and
  // neither reads nor writes it.
  explicit TChoiceStore(const QString& File);

  // $XDG_CONFIG_HOME/pelmora/pelmora.conf, or ~/.config/pelmora/pelmora.conf.
  static QString DefaultFile();

  bool Usable() const { return fSettings != nullptr; }
  // The value kept under Key, or an invalid QVariant.
  QVariant Value(const QString& Key) const;
  // Keeps Value under Key and writes the file at once.
  void Remember(const QString& Key, const QVariant& Value);

  // The options kept, each checked; a missing or wrong one keeps Defaults' value.
  TBoothOptions Options(TBoothOptions Defaults = {}) const;
  void RememberOptions(const TBoothOptions& Options);

 private:
  // Sets Key to Value unless it holds that already; true when it changed.
  bool Keep(const QString& Key, const QVariant& Value);

  std::unique_ptr<QSettings> fSettings;
};

// The keys of the file.
namespace ChoiceKeys {
inline const QString CameraId = QStringLiteral("camera/id");
inline const QString CameraName = QStringLiteral("camera/name");
inline const QString Format = QStringLiteral("camera/format");
inline const QString Stamp = QStringLiteral("stamp/name");
inline const QString Zoom = QStringLiteral("preview/zoom");
}  // namespace ChoiceKeys
