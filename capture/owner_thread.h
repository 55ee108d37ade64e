#pragma once

#include <QMetaObject>
#include <QObject>

#include <mutex>
#include <utility>

// The lock every hand-over below passes through on both sides; see PostToOwnerThread.
std::mutex& HandOverLock();

// Runs Work on Owner's thread, through its event loop, whichever thread calls. Every hand-over of
// a result from a worker or streaming thread goes through here. Qt's event queue orders the
// posting and the running under Qt's own mutex, which ThreadSanitizer cannot see (Qt is not built
// for it); so the post is made under a lock of ours, and the posted work takes the same lock
// before it begins: everything the poster wrote into Work is then ordered before Work reads it,
// in a way the thread checks see.
template <typename TWork>
void PostToOwnerThread(QObject* Owner, TWork&& Work) {
  const std::lock_guard posting(HandOverLock());
  QMetaObject::invokeMethod(
      Owner,
      [work = std::forward<TWork>(Work)]() mutable {
        { const std::lock_guard received(HandOverLock()); }
        work();
      },
      Qt::QueuedConnection);
}
