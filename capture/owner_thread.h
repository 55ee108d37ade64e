#pragma once

#include <QMetaObject>
#include <QObject>

#include <utility>

// Runs Work on Owner's thread, through its event loop, whichever thread calls. Every hand-over of
// a result from a worker or streaming thread goes through here so that ThreadSanitizer can be
// told about it once: Qt's event queue orders the posting and the running under Qt's own mutex,
// which it cannot see, since Qt is not built for it (tests/tsan.supp names this function).
template <typename TWork>
void PostToOwnerThread(QObject* Owner, TWork&& Work) {
  QMetaObject::invokeMethod(Owner, std::forward<TWork>(Work), Qt::QueuedConnection);
}
