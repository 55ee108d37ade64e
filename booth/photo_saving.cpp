/*
 * Runs saves one at a time on a background thread. Each request is wrapped with its answer into a
 * job and queued; the front job runs in a std::async task, which posts its result back to the
 * owner thread, where the answer is called and the next job starts. The task itself never touches
 * the queue or the busy flag, so they need no lock as long as callers stay on the owner thread.
 */
#include "booth/photo_saving.h"

#include <exception>

#include "booth/booth_messages.h"
#include "booth/exception_text.h"
#include "booth/photo_taking.h"
#include "capture/owner_thread.h"
#include "imaging/photo_strip.h"

TPhotoSaving::TPhotoSaving(TDone Done) : fDone(std::move(Done)) {}

TPhotoSaving::~TPhotoSaving() {
  // The running save is waited for first, which keeps the shots in order; the waiting ones then
  // run on this thread, and their answers are not called.
  if (fWorker.valid()) fWorker.wait();
  for (const TJob& job : fWaiting) Run(job.Work);
}

void TPhotoSaving::Take(QImage Picture, QString Folder, QDateTime Moment) {
  Take(std::move(Picture), std::move(Folder), std::move(Moment), fDone);
}

void TPhotoSaving::Take(QImage Picture, QString Folder, QDateTime Moment, TDone Done) {
  Queue({[picture = std::move(Picture), folder = std::move(Folder), moment = std::move(Moment)] {
           return TResult{.Saved = true, .Name = TakePhoto(picture, folder, moment)};
         },
         std::move(Done)});
}

void TPhotoSaving::TakeStrip(std::vector<TStripPhoto> Photos, TStripCaption Caption, QString Folder,
                             QString FirstPhoto, TDone Done) {
  Queue({[photos = std::move(Photos), caption = std::move(Caption), folder = std::move(Folder),
          first = std::move(FirstPhoto)] {
           const QImage strip = TakePhotoStrip(photos, caption, folder, first);
           return TResult{.Saved = true, .Name = PhotoStripFileName(first), .Strip = strip};
         },
         std::move(Done)});
}

void TPhotoSaving::Queue(TJob Job) {
  fWaiting.push_back(std::move(Job));
  if (!fSaving) SaveNext();
}

// Every exception becomes a result, so a failed save still posts an answer and the queue moves on.
TPhotoSaving::TResult TPhotoSaving::Run(const std::function<TResult()>& Work) {
  try {
    return Work();
  } catch (...) {
    return TResult{.Saved = false, .Failure = CurrentExceptionText()};
  }
}

void TPhotoSaving::SaveNext() {
  if (fWaiting.empty()) return;
  fSaving = true;
  // The previous task posts its result before it returns, so it may still be finishing when this
  // runs.
  if (fWorker.valid()) fWorker.wait();
  TJob job = std::move(fWaiting.front());
  fWaiting.pop_front();
  fWorker = std::async(std::launch::async,
                       [this, work = std::move(job.Work), done = std::move(job.Done)] {
                         const TResult result = Run(work);
                         PostToOwnerThread(&fReceiver, [this, result, done] {
                           fSaving = false;
                           // The next shot is saved whatever the answer to this one does: the
                           // saver is never left busy, and nothing thrown crosses the event
                           // loop (Done reports its own faults).
                           try {
                             done(result);
                           } catch (...) {
                           }
                           SaveNext();
                         });
                       });
}
