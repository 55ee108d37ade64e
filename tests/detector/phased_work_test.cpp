#include "detector/phased_work.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <vector>

#include "detector/worker_pool.h"

namespace {

// Every task runs once, and none before every task of the earlier phases has finished, whoever
// takes them; empty phases included, and phases with fewer tasks than there are workers.
TEST(PhasedWork, EveryTaskOnceAndEachPhaseAfterTheOnesBefore) {
  constexpr std::array<uint32_t, 6> sizes = {5, 0, 1, 7, 0, 40};
  for (const int32_t threads : {1, 2, 4}) {
    TWorkerPool pool(threads);
    TPhasedWork work;
    for (int run = 0; run < 300; ++run) {
      std::array<std::atomic<uint32_t>, sizes.size()> finished{};
      std::vector<std::atomic<int>> calls(53);  // every task's, phase after phase
      std::atomic<int> early{0};
      work.Reset({sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]});
      auto job = [&](int32_t) {
        work.Work([&](uint32_t Phase, uint32_t Task) {
          for (uint32_t before = 0; before < Phase; ++before)
            if (finished[before].load() != sizes[before]) ++early;
          ASSERT_LT(Phase, sizes.size());
          ASSERT_LT(Task, sizes[Phase]);
          uint32_t first = 0;
          for (uint32_t before = 0; before < Phase; ++before) first += sizes[before];
          calls[first + Task]++;
          finished[Phase]++;
        });
      };
      pool.Run(job);
      ASSERT_EQ(early.load(), 0) << threads << " threads, run " << run;
      for (size_t phase = 0; phase < sizes.size(); ++phase)
        ASSERT_EQ(finished[phase].load(), sizes[phase]) << "phase " << phase << ", run " << run;
      for (size_t task = 0; task < calls.size(); ++task)
        ASSERT_EQ(calls[task].load(), 1) << "task " << task << ", run " << run;
    }
  }
}

// A task that throws neither leaves the others waiting for its phase nor runs the later phases;
// the run rethrows, and the next run does all its tasks.
TEST(PhasedWork, ThrowingTaskEndsTheRunWithoutHanging) {
  for (const int32_t threads : {1, 2, 4}) {
    TWorkerPool pool(threads);
    TPhasedWork work;
    for (const uint32_t failing : {0u, 3u, 7u}) {
      std::atomic<int> laterPhase{0};
      work.Reset({8, 8});
      auto job = [&](int32_t) {
        work.Work([&](uint32_t Phase, uint32_t Task) {
          if (Phase == 1) ++laterPhase;
          if (Phase == 0 && Task == failing) throw std::runtime_error("task failed");
        });
      };
      EXPECT_THROW(pool.Run(job), std::runtime_error) << threads << " " << failing;
      EXPECT_EQ(laterPhase.load(), 0) << threads << " " << failing;

      std::atomic<int> done{0};
      work.Reset({8, 8});
      auto counting = [&](int32_t) { work.Work([&](uint32_t, uint32_t) { ++done; }); };
      pool.Run(counting);
      EXPECT_EQ(done.load(), 16) << threads << " " << failing;
    }
  }
}

}  // namespace
