#include "worker_pool.h"

TWorkerPool::TWorkerPool(int32_t Threads) {
  for (int32_t worker = 1; worker < Threads; ++worker)
    fHelpers.emplace_back([this, worker] { HelperLoop(worker); });
}

TWorkerPool::~TWorkerPool() {
  {
    std::lock_guard<std::mutex> lock(fLock);
    fStopping = true;
  }
  fStart.notify_all();
  for (std::thread& helper : fHelpers) helper.join();
}

void TWorkerPool::RunJob(int32_t Worker) {
  try {
    fFunction(fJob, Worker);
  } catch (...) {
    std::lock_guard<std::mutex> lock(fLock);
    if (!fError) fError = std::current_exception();
  }
}

void TWorkerPool::RunErased(TJobFunction Function, void* Job) {
  {
    std::lock_guard<std::mutex> lock(fLock);
    fFunction = Function;
    fJob = Job;
    fError = nullptr;
    fBusy = static_cast<int32_t>(fHelpers.size());
    ++fGeneration;
  }
  fStart.notify_all();
  RunJob(0);

  std::unique_lock<std::mutex> lock(fLock);
  fDone.wait(lock, [this] { return fBusy == 0; });
  fFunction = nullptr;
  fJob = nullptr;
  if (fError) std::rethrow_exception(std::exchange(fError, nullptr));
}

void TWorkerPool::HelperLoop(int32_t Worker) {
  uint64_t done = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(fLock);
      fStart.wait(lock, [&] { return fStopping || fGeneration != done; });
      if (fStopping) return;
      done = fGeneration;
    }
    RunJob(Worker);
    bool last = false;
    {
      std::lock_guard<std::mutex> lock(fLock);
      last = --fBusy == 0;
    }
    if (last) fDone.notify_one();
  }
}
