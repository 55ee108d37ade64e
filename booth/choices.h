// The user's choices kept from one run to the next, as one value: the camera, its format, the
// stamp, the zoom and the booth's options. TChoiceFile reads them once, checked, and writes them
// whole whenever one changes.
#pragma once

#include <QString>

#include <optional>

#include "booth/booth_options.h"

struct TChoices {
  // The camera by the system's identity for it (its port), else by its name.
  QString CameraId;
  QString CameraName;
  // The format's description, as the camera gives it.
  QString Format;
  // The stamp's name; empty for the first stamp.
  QString Stamp;
  // The preview's zoom in percent, when one was chosen (ZoomMinimum to ZoomMaximum).
  std::optional<int> Zoom;
  TBoothOptions Options;
  friend bool operator==(const TChoices&, const TChoices&) = default;
};

inline constexpr int ZoomMinimum = 30;
inline constexpr int ZoomMaximum = 100;

class TChoiceFile {
 public:
  // A file larger than this is no file of ours: it is treated as broken, never read whole.
  static constexpr qint64 MaxFileBytes = 64 * 1024;

  // Reads File when it is there. One that cannot be read or parsed, or is too large, is moved
  // aside to File + ".broken" (Notice says so once) and the choices start afresh in a new file.
  explicit TChoiceFile(QString File);

  // $XDG_CONFIG_HOME/pelmora/pelmora.conf, or ~/.config/pelmora/pelmora.conf.
  static QString DefaultFile();

  const QString& File() const { return fFile; }
  // The choices read, each checked; one that is missing or out of range is left at its default.
  const TChoices& Choices() const { return fChoices; }
  // Writes Choices as the whole file when they differ from what it holds. A write that fails is
  // said once by Notice; remembering goes on, and the next change tries again.
  void Write(const TChoices& Choices);

  // What the user should hear about the file (moved aside, cannot be written), once; else "".
  QString TakeNotice();

 private:
  void Read();
  void MoveAside();

  QString fFile;
  TChoices fChoices;
  QString fNotice;
  bool fWriteFailedSaid = false;
};
