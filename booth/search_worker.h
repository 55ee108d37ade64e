// The face search beside the shown frames: one long-lived thread that runs one search at a time,
// so that frames go on being shown while it runs and searches never queue behind one another.
// Results come back on the thread that made the worker, through its event loop.
#pragma once

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "pelmora/haar.h"

class TSearchWorker : public QObject {
  Q_OBJECT

 public:
  using TSearch = std::function<std::vector<TRect>()>;

  explicit TSearchWorker(QObject* Parent = nullptr);
  // Waits for a search still running.
  ~TSearchWorker() override;
  TSearchWorker(const TSearchWorker&) = delete;
  TSearchWorker& operator=(const TSearchWorker&) = delete;

  // Runs Search on the worker's thread unless a search runs or its result is on its way; false
  // then, and Search is not run.
  bool Start(TSearch Search);
  // Whether a search runs or its result has not been delivered yet.
  bool Busy() const { return fBusy; }
  // Waits for a running search to end; its result is dropped.
  void Drop();

 signals:
  // The faces of the search last started, or the text of what it threw (Faces then empty).
  void Finished(const std::vector<TRect>& Faces, const QString& Failure);

 private:
  void Run();

  std::mutex fLock;
  std::condition_variable fWake;
  TSearch fNext;
  bool fRunning = false;
  bool fQuit = false;
  // Results of searches started before the last Drop are not delivered.
  unsigned fGeneration = 0;
  // Owner thread only.
  bool fBusy = false;
  std::thread fThread;
};
