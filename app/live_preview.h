// The live preview's face search: one search at a time on a thread of its own, so that frames go
// on being shown while it runs and searches never queue behind one another.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "pelmora/haar.h"

class TLiveSearch {
 public:
  TLiveSearch() = default;
  ~TLiveSearch() { Wait(); }
  TLiveSearch(const TLiveSearch&) = delete;
  TLiveSearch& operator=(const TLiveSearch&) = delete;

  // True while a search runs or its result waits to be taken.
  bool Busy() const { return fRunning.valid(); }
  // Runs Search on a new thread; only when not Busy.
  void Start(std::function<std::vector<TRect>()> Search);
  // The faces of the finished search, once; none while it runs or when none ran. Rethrows what
  // the search threw.
  std::optional<std::vector<TRect>> TakeFinished();
  // Waits for a running search and drops its result.
  void Wait();

 private:
  std::future<std::vector<TRect>> fRunning;
};
