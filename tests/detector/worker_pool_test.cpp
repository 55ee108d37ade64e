#include "detector/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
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
        ASSERT_LE(calls[static_cast<size_t>(worker)].load(), 1) << "worker " << worker << ", job " << job;
    }
  }
}

TEST(WorkerPool, RethrowsAndStaysUsable) {
  TWorkerPool pool(3);
  auto failing = [](int32_t Worker) {
    if (Worker == 0) throw std::runtime_error("worker 0 failed");
  };
  EXPECT_THROW(pool.Run(failing), std::runtime_error);
  std::atomic<int> calls{0};
  auto counting = [&](int32_t) { ++calls; };
  pool.Run(counting);
  EXPECT_GE(calls.load(), 1);
}

}  // namespace
