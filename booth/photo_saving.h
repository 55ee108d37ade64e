// Photos saved off the window's thread: encoding a large picture and waiting for the disk
// (fsync) take long enough to freeze the window. Shots are saved one after another in the
// order taken; a shot taken while another is being saved waits for it and is never lost.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <future>

class TPhotoSaving {
 public:
  // Name is the file name taken, or empty when the photo could not be saved; Failure then says
  // why, in words for the user.
  using TDone = std::function<void(const QString& Name, const QString& Failure)>;

  // Done runs on the thread that makes this object (the window's), once for each shot, in order;
  // it should not throw (what it throws is dropped).
  explicit TPhotoSaving(TDone Done);
  // Saves the shots still waiting before it goes.
  ~TPhotoSaving();
  TPhotoSaving(const TPhotoSaving&) = delete;
  TPhotoSaving& operator=(const TPhotoSaving&) = delete;

  // Saves Picture in Folder under the name of Moment (TakePhoto), after the shots before it.
  void Take(QImage Picture, QString Folder, QDateTime Moment);
  // Whether a shot is being saved or waits.
  bool Busy() const { return fSaving || !fWaiting.empty(); }

 private:
  struct TShot {
    QImage Picture;
    QString Folder;
    QDateTime Moment;
  };
  struct TResult {
    QString Name;
    QString Failure;
  };
  static TResult Save(const TShot& Shot);
  // Starts the first waiting shot on a thread of its own.
  void SaveNext();

  TDone fDone;
  // Receives the results on the window's thread; results still on their way when this object
  // goes are dropped with it.
  QObject fReceiver;
  std::deque<TShot> fWaiting;
  bool fSaving = false;
  std::future<void> fWorker;
};
