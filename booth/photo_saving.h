// Photos saved off the window's thread: encoding a large picture and waiting for the disk
// (fsync) take long enough to freeze the window. Shots (and the strips of bursts) are saved one
// after another in the order given; one given while another is being saved waits for it and is
// never lost.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <future>
#include <vector>

#include "imaging/photo_strip.h"

class TPhotoSaving {
 public:
  // What became of one save.
  struct TResult {
    bool Saved = false;
    QString Name = {};     // the file's name in the folder, when Saved
    QString Failure = {};  // why it was not saved, in words for the user, when not Saved
    QImage Strip = {};     // the strip itself, when a strip was Saved
  };
  using TDone = std::function<void(const TResult& Result)>;

  // Done runs on the thread that makes this object (the window's), once for each shot, in order;
  // it should not throw (what it throws is dropped). So do the answers given to Take and
  // TakeStrip.
  explicit TPhotoSaving(TDone Done);
  // Saves the shots still waiting before it goes.
  ~TPhotoSaving();
  TPhotoSaving(const TPhotoSaving&) = delete;
  TPhotoSaving& operator=(const TPhotoSaving&) = delete;

  // Saves Picture in Folder under the name of Moment (TakePhoto), after the shots before it.
  void Take(QImage Picture, QString Folder, QDateTime Moment);
  // The same, answered by Done instead of the answer given at construction.
  void Take(QImage Picture, QString Folder, QDateTime Moment, TDone Done);
  // Saves the strip of Photos with Caption in Folder beside the photo FirstPhoto
  // (TakePhotoStrip), after the shots before it; Done answers.
  void TakeStrip(std::vector<TStripPhoto> Photos, TStripCaption Caption, QString Folder,
                 QString FirstPhoto, TDone Done);
  // Whether a shot is being saved or waits.
  bool Busy() const { return fSaving || !fWaiting.empty(); }

 private:
  // One save: Work runs on the saver's thread, Done back on this object's.
  struct TJob {
    std::function<TResult()> Work;
    TDone Done;
  };
  // Runs Work, its failure turned into words.
  static TResult Run(const std::function<TResult()>& Work);
  void Queue(TJob Job);
  // Starts the first waiting job on a thread of its own.
  void SaveNext();

  TDone fDone;
  // Receives the results on the window's thread; results still on their way when this object
  // goes are dropped with it.
  QObject fReceiver;
  std::deque<TJob> fWaiting;
  bool fSaving = false;
  std::future<void> fWorker;
};
