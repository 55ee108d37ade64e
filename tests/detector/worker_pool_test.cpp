#include "detector/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(WorkerPool, EveryUnitOnceOverManyJobs) {
  for (const int32_t threads : {1, 2, 4}) {
    TWorkerPool pool(threads);
    ASSERT_EQ(pool.Threads(), threads);
    for (int job = 0; job < 2000; ++job) {
      std::vector<std::atomic<int>> done(64);
      std::atomic<int> next{0};
      std::vector<std::atomic<int>> calls(static_cast<size_t>(threads));
      auto work = [&](int32_t Worker) {
        ASSERT_GE(Worker, 0);
        ASSERT_LT(Worker, threads);
        calls[static_cast<size_t>(Worker)]++;
        for (int unit = next++; unit < 64; unit = next++) done[unit]++;
      };
      pool.Run(work);
      for (int unit = 0; unit < 64; ++unit) ASSERT_EQ(done[unit].load(), 1) << "job " << job;
      ASSERT_EQ(calls[0].load(), 1);  // the caller always takes part
      for (int32_t worker = 1; worker < threads; ++worker)
        ASSERT_LE(calls[static_cast<size_t>(worker)].load(), 1)
            << "worker " << worker << ", job " << job;
    }
  }
}

// Waits until Condition holds, for two seconds at most (far longer than a thread needs to wake).
template <typename TCondition>
bool WaitUntil(const TCondition& Condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!Condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// Every helper of the pool joins the next job: worker 0 holds the job open until all have.
void ExpectEveryHelperJoins(TWorkerPool& Pool) {
  std::atomic<int32_t> joined{0};
  bool allJoined = false;
  auto gathering = [&](int32_t Worker) {
    ++joined;
    if (Worker == 0) allJoined = WaitUntil([&] { return joined.load() == Pool.Threads(); });
  };
  Pool.Run(gathering);
  EXPECT_TRUE(allJoined) << joined.load() << " of " << Pool.Threads() << " workers joined";
}

TEST(WorkerPool, RethrowsAndStaysUsable) {
  TWorkerPool pool(3);
  // Thrown on the calling thread.
  auto failingCaller = [](int32_t Worker) {
    if (Worker == 0) throw std::runtime_error("worker 0 failed");
  };
  EXPECT_THROW(pool.Run(failingCaller), std::runtime_error);
  ExpectEveryHelperJoins(pool);

  // Thrown on a helper thread: worker 0 waits until a helper has failed.
  std::atomic<bool> helperFailed{false};
  auto failingHelper = [&](int32_t Worker) {
    if (Worker != 0) {
      helperFailed = true;
      throw std::runtime_error("a helper failed");
    }
    WaitUntil([&] { return helperFailed.load(); });
  };
  EXPECT_THROW(pool.Run(failingHelper), std::runtime_error);
  EXPECT_TRUE(helperFailed.load());
  // The helper that threw is still there for the next jobs.
  for (int job = 0; job < 3; ++job) ExpectEveryHelperJoins(pool);
}

}  // namespace
