#include "booth/photo_saving.h"

#include <exception>

#include "booth/booth_messages.h"
#include "booth/photo_taking.h"

TPhotoSaving::TPhotoSaving(TDone Done) : fDone(std::move(Done)) {}

TPhotoSaving::~TPhotoSaving() {
  if (fWorker.valid()) fWorker.wait();
  for (const TShot& shot : fWaiting) Save(shot);
}

void TPhotoSaving::Take(QImage Picture, QString Folder, QDateTime Moment) {
  fWaiting.push_back({std::move(Picture), std::move(Folder), std::move(Moment)});
  if (!fSaving) SaveNext();
}

TPhotoSaving::TResult TPhotoSaving::Save(const TShot& Shot) {
  try {
    return {TakePhoto(Shot.Picture, Shot.Folder, Shot.Moment), QString()};
  } catch (const std::exception& failure) {
    return {QString(), QString::fromUtf8(failure.what())};
  } catch (...) {
    return {QString(), BoothText::UnknownFailure()};
  }
}

void TPhotoSaving::SaveNext() {
  if (fWaiting.empty()) return;
  fSaving = true;
  if (fWorker.valid()) fWorker.wait();
  fWorker = std::async(std::launch::async, [this, shot = std::move(fWaiting.front())] {
    const TResult result = Save(shot);
    QMetaObject::invokeMethod(
        &fReceiver,
        [this, result] {
          fSaving = false;
          // The next shot is saved whatever the answer to this one does: the saver is never
          // left busy, and nothing thrown crosses the event loop (Done reports its own faults).
          try {
            fDone(result.Name, result.Failure);
          } catch (...) {
          }
          SaveNext();
        },
        Qt::QueuedConnection);
  });
  fWaiting.pop_front();
}
