// The newest photos of the photo folder, for the list of recent photos beside the preview.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "imaging/thumbnail.h"

// The names of at most Count photos in Folder, newest first: the files named after the moment
// they were taken ("20261217150805665.jpg") and the strips of bursts beside them
// ("20261217150805665-strip.jpg"), a strip counting just after its burst's first photo. Only the
// folder's names are read, so that a folder of thousands of photos is listed quickly; other
// files are left out, and so is the file named Except.
QStringList NewestPhotos(const QString& Folder, int Count, const QString& Except = {});

// Reads the thumbnails of photos on a thread of its own, one at a time, so that a large or
// hostile file (a header claiming 16384 x 12288 pixels) never holds up the window and at most one
// thumbnail's decoding memory (ThumbnailMemoryLimitMB) is taken at once. The answers come back
// on the thread that made the reader, through Ready, in the order asked.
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
