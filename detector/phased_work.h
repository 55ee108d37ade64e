// The work of one pool run as numbered tasks in phases: every task of a phase has finished
// before any task of the next one starts, so one run can hold work that depends on earlier work.
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <thread>
#include <vector>

class TPhasedWork {
 public:
  // Starts over with phases of the given numbers of tasks; not while workers are inside Work.
  void Reset(std::initializer_list<uint32_t> TaskCounts) {
    fPhaseEnds.clear();
    uint32_t end = 0;
    for (const uint32_t count : TaskCounts) fPhaseEnds.push_back(end += count);
    fNext.store(0, std::memory_order_relaxed);
    fFinished.store(0, std::memory_order_relaxed);
    fFailed.store(false, std::memory_order_relaxed);
  }

  // Calls Do(phase, task) for tasks handed out one at a time from a shared counter, until none is
  // left; every worker of a pool run calls it, and each task goes to exactly one of them. A
  // worker that draws a task before the earlier phases have finished waits for them: at most
  // the length of one task, since every task handed out is being worked on. An exception leaves
  // Work on the thread that threw it, and the tasks not yet started are skipped.
  template <typename TDo>
  void Work(TDo Do) {
    uint32_t phase = 0;
    const auto total = static_cast<uint32_t>(fPhaseEnds.empty() ? 0 : fPhaseEnds.back());
    for (uint32_t task = fNext.fetch_add(1, std::memory_order_relaxed); task < total;
         task = fNext.fetch_add(1, std::memory_order_relaxed)) {
      while (task >= fPhaseEnds[phase]) ++phase;
      const uint32_t first = phase == 0 ? 0 : fPhaseEnds[phase - 1];
      // Tasks are handed out in order, so the tasks finished before this phase's first one can
      // only be those of the earlier phases: once there are that many, they are all done.
      WaitUntilFinished(first);
      // A task that throws counts as finished all the same, or the others would wait for it
      // for ever; the tasks after it are only counted off, since they may need its work.
      try {
        if (!fFailed.load(std::memory_order_relaxed)) Do(phase, task - first);
      } catch (...) {
        fFailed.store(true, std::memory_order_relaxed);
        fFinished.fetch_add(1, std::memory_order_release);
        throw;
      }
      fFinished.fetch_add(1, std::memory_order_release);
    }
  }

 private:
  void WaitUntilFinished(uint32_t Count) const {
    for (int round = 0; fFinished.load(std::memory_order_acquire) < Count; ++round) {
      // The task waited for is running on another thread; if the system has stopped that
      // thread, this one gives its processor up rather than keep it from running.
      if (round % 64 == 63) {
        std::this_thread::yield();
        continue;
      }
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
  }

  std::vector<uint32_t> fPhaseEnds;  // the number of tasks in this phase and those before it
  alignas(64) std::atomic<uint32_t> fNext{0};
  alignas(64) std::atomic<uint32_t> fFinished{0};
  std::atomic<bool> fFailed{false};
};
