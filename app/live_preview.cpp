#include "live_preview.h"

#include <chrono>

void TLiveSearch::Start(std::function<std::vector<TRect>()> Search) {
  fRunning = std::async(std::launch::async, std::move(Search));
}

std::optional<std::vector<TRect>> TLiveSearch::TakeFinished() {
  if (!fRunning.valid() || fRunning.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return std::nullopt;
  return fRunning.get();
}

void TLiveSearch::Wait() {
  if (!fRunning.valid()) return;
  fRunning.wait();
  // A failure of a search nobody waits for any more is of no interest.
  try {
    fRunning.get();
  } catch (...) {
  }
}
