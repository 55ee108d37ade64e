// The newest photos, strips and clips of the photo folder, for the list beside the preview.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "imaging/thumbnail.h"

// The names of at most Count files that this program saved in Folder, newest first: the photos
// named after the moment they were taken ("20261217150805665.jpg"), the strips of bursts
// ("20261217150805665-strip.jpg") and the clips ("20261217150805665.webm", and
// "...-unfinished.webm"). Newest is the file's time of its last write, ties by the later name, so
// that the order is the same before a restart and after one; other files are left out, and so is
// the file named Except.
QStringList NewestPhotos(const QString& Folder, int Count, const QString& Except = {});

// Whether the file name Name is one of a clip this program recorded.
bool IsClipName(const QString& Name);

// Reads the thumbnails of photos and clips (a frame of each) on a thread of its own, one at a time,
// so that a large or hostile file (a header claiming 16384 x 12288 pixels) never holds up the
// window and at most one thumbnail's decoding memory (ThumbnailMemoryLimitMB) is taken at once. The
// answers come back on the thread that made the reader, through Ready, in the order asked.
class TThumbnailReader : public QObject {
  Q_OBJECT

 public:
  explicit TThumbnailReader(int Side, QObject* Parent = nullptr);
  // Drops the paths still waiting and waits for the one being read.
  ~TThumbnailReader() override;
  TThumbnailReader(const TThumbnailReader&) = delete;
  TThumbnailReader& operator=(const TThumbnailReader&) = delete;

  // Reads the thumbnails of Paths, first to last, in place of those asked before and not begun.
  void Read(const QStringList& Paths);

 signals:
  // The thumbnail of Path: its picture, or why it has none.
  void Ready(const QString& Path, const TThumbnail& Thumbnail);

 private:
  void Work();

  const int fSide;
  std::mutex fLock;
  std::condition_variable fWake;
  std::deque<QString> fWaiting;
  bool fEnding = false;
  std::thread fThread;
};
