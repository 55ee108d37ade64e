#include "booth/search_worker.h"

#include <exception>

#include "booth/booth_messages.h"
#include "booth/exception_text.h"
#include "capture/owner_thread.h"

TSearchWorker::TSearchWorker(QObject* Parent) : QObject(Parent), fThread([this] { Run(); }) {}

TSearchWorker::~TSearchWorker() {
  {
    const std::lock_guard lock(fLock);
    fQuit = true;
    fNext = nullptr;
  }
  fWake.notify_all();
  fThread.join();
}

bool TSearchWorker::Start(TSearch Search) {
  if (fBusy) return false;
  fBusy = true;
  {
    const std::lock_guard lock(fLock);
    fNext = std::move(Search);
  }
  fWake.notify_all();
  return true;
}

void TSearchWorker::Drop() {
  std::unique_lock lock(fLock);
  ++fGeneration;
  fNext = nullptr;
  fWake.wait(lock, [this] { return !fRunning; });
  fBusy = false;
}

void TSearchWorker::Run() {
  std::unique_lock lock(fLock);
  for (;;) {
    fWake.wait(lock, [this] { return fQuit || fNext; });
    if (fQuit) return;
    TSearch search = std::move(fNext);
    fNext = nullptr;
    fRunning = true;
    const unsigned generation = fGeneration;
    lock.unlock();

    std::vector<TRect> faces;
    QString failure;
    // Whatever the search throws goes back to the owner as text: nothing leaves this thread.
    try {
      faces = search();
    } catch (...) {
      failure = CurrentExceptionText();
    }
    search = nullptr;

    lock.lock();
    fRunning = false;
    fWake.notify_all();
    if (generation != fGeneration) continue;
    // Delivered through the owner's event loop; a result that arrives after a Drop is stale
    // (the generation moved on) and goes unseen.
    PostToOwnerThread(this, [this, generation, faces = std::move(faces), failure] {
      {
        const std::lock_guard guard(fLock);
        if (generation != fGeneration) return;
      }
      fBusy = false;
      emit Finished(faces, failure);
    });
  }
}
