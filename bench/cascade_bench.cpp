// Speed of THaar::Cascade at the frame processing's settings against OpenCV's cascade detector
// on the same grey frames, with 1 and 2 threads each, and a table of the ratios peer / ours.
#include <benchmark/benchmark.h>

#include <QImage>

#include <opencv2/core.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "detector/integral_images.h"
#include "imaging/face_search.h"
#include "pelmora/haar.h"
#include "running_cost.h"
#include "startup_bench.h"
#include "tick_bench.h"

namespace {

struct TFrame {
  std::string Name;
  QImage Work;   // the 24-bit work copy that Cascade searches
  cv::Mat Grey;  // its grey image by our formula, row by row, for the peer
};

const int ThreadCounts[] = {1, 2};
constexpr int StartupRuns = 10;  // launches of the program, whose median is reported
constexpr int RunningCostSeconds = 60;

// The camera sizes and modes whose running cost is measured, with the most they may cost (a
// recording has no goal: it is measured to be known).
struct TRunningCostCase {
  int Width, Height;
  TRunningMode Mode;
  double GoalPercent;
};
const TRunningCostCase RunningCostCases[] = {{1280, 720, TRunningMode::Plain, 2},
                                             {3840, 2160, TRunningMode::Plain, 8},
                                             {1280, 720, TRunningMode::Live, 15},
                                             {3840, 2160, TRunningMode::Live, 40},
                                             {1280, 720, TRunningMode::Recording, 0},
                                             // Beside the live preview without an effect.
                                             {1280, 720, TRunningMode::LiveSepia, 0}};

cv::Mat GreyMatOf(const QImage& Work) {
  const TIntegralImages images = BuildIntegralImages(ViewOf(Work));
  cv::Mat grey(images.Height, images.Width, CV_8UC1);
  for (int32_t y = 0; y < images.Height; ++y)
    for (int32_t x = 0; x < images.Width; ++x)
      grey.at<uint8_t>(y, x) = static_cast<uint8_t>(images.Grey(x, y));
  return grey;
}

// Smooth shading with fine texture, so that windows reach past the first stages now and then.
QImage SyntheticFrame() {
  QImage frame(320, 240, QImage::Format_BGR888);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int shade = (x * 255) / 320 / 2 + (y * 255) / 240 / 2;
      const int texture = ((x * 7919 + y * 104729) >> 3) % 48;
      const int v = std::min(255, shade / 2 + texture + ((x / 40 + y / 30) % 2) * 60);
      frame.setPixel(x, y, qRgb(v, (v * 3) / 4, v / 2));
    }
  }
  return frame;
}

std::vector<TFrame> LoadFrames() {
  std::vector<TFrame> frames;
  for (const char* name :
       {"astronaut.png", "grace_hopper_512x512.jpg", "coffee.png", "chelsea.png"}) {
    const QImage photo(QString(PELMORA_DATA_DIR "/") + name);
    if (photo.isNull()) {
      std::fprintf(stderr, "cannot read %s/%s\n", PELMORA_DATA_DIR, name);
      std::exit(1);
    }
    const QImage work = MakeWorkCopy(photo).Image;
    frames.push_back({name, work, GreyMatOf(work)});
  }
  const QImage synthetic = SyntheticFrame();
  frames.push_back({"synthetic 320x240", synthetic, GreyMatOf(synthetic)});
  return frames;
}

THaar& Detector() {
  static THaar haar(PELMORA_CASCADE_FILE);
  return haar;
}

cv::CascadeClassifier& Peer() {
  static cv::CascadeClassifier peer(PELMORA_CASCADE_FILE);
  return peer;
}

void Ours(benchmark::State& State, const TFrame* Frame, int Threads) {
  THaar& haar = Detector();
  haar.SetThreadCount(Threads);
  std::vector<TRect> faces;
  const TImageView view = ViewOf(Frame->Work);
  for (auto _ : State) {
    haar.Cascade(view, faces, DetectionScaleFactor, DetectionMinScale, DetectionWindowMoveRate);
    benchmark::DoNotOptimize(faces.data());
  }
  State.counters["faces"] = static_cast<double>(faces.size());
}

void PeerDetect(benchmark::State& State, const TFrame* Frame, int Threads) {
  cv::setNumThreads(Threads);
  std::vector<cv::Rect> faces;
  for (auto _ : State) {
    Peer().detectMultiScale(Frame->Grey, faces, 1.2, 3, 0, cv::Size(48, 48));
    benchmark::DoNotOptimize(faces.data());
  }
  State.counters["faces"] = static_cast<double>(faces.size());
}

// As the detector builds them on every call: into memory kept from the call before.
void GreyAndIntegral(benchmark::State& State, const TFrame* Frame) {
  const TImageView view = ViewOf(Frame->Work);
  TIntegralImages images;
  for (auto _ : State) {
    BuildIntegralImages(view, images);
    benchmark::DoNotOptimize(images.Integ2.data());
  }
}

// Keeps the time of every run so that the ratios can be printed after the console report.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& run : Runs) {
      if (run.error_occurred) continue;
      // The fastest repetition stands for each benchmark: on a busy machine the others mostly
      // measure the neighbours. Keyed by the registered name; times in milliseconds.
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "min") continue;
      const std::string& name = run.run_name.function_name;
      fMillis[name] = run.GetAdjustedRealTime();
      const auto faces = run.counters.find("faces");
      if (faces != run.counters.end()) fFaces[name] = static_cast<int>(faces->second);
    }
    ConsoleReporter::ReportRuns(Runs);
  }

  // Prints the table and then the median and worst ratio of each thread count over the frames;
  // true when with 2 threads the median is at least 10 and the worst at least 5.
  bool PrintTable(const std::vector<TFrame>& Frames) const {
    bool allMet = true;
    std::map<int, std::vector<double>> ratios;
    // Faces: ours (every group) / the peer's (groups of at least 3 hits).
    std::printf("\n%-26s %7s %10s %10s %12s %12s\n", "frame", "threads", "ours ms", "peer ms",
                "peer/ours", "faces o/p");
    for (const TFrame& frame : Frames) {
      for (const int threads : ThreadCounts) {
        const std::string ours = Name("Cascade", frame, threads);
        const std::string peer = Name("Peer", frame, threads);
        if (!fMillis.count(ours) || !fMillis.count(peer)) {
          allMet = false;  // a frame that was not measured has not met the target
          continue;
        }
        const double ratio = fMillis.at(peer) / fMillis.at(ours);
        ratios[threads].push_back(ratio);
        std::printf("%-26s %7d %10.3f %10.3f %12.2f %8d/%d\n", frame.Name.c_str(), threads,
                    fMillis.at(ours), fMillis.at(peer), ratio, fFaces.at(ours), fFaces.at(peer));
      }
    }
    for (auto& [threads, all] : ratios) {
      std::sort(all.begin(), all.end());
      const size_t n = all.size();
      const double median = n % 2 == 1 ? all[n / 2] : (all[n / 2 - 1] + all[n / 2]) / 2.0;
      std::printf("peer/ours with %d thread%s: median %.2f, worst %.2f\n", threads,
                  threads == 1 ? "" : "s", median, all.front());
      if (threads == 2 && (median < 10.0 || all.front() < 5.0)) allMet = false;
    }
    return allMet && ratios.count(2) > 0;
  }

  // One tick per frame size, with the most a tick may take at that size where there is a goal.
  void PrintTicks(const std::vector<std::string>& Names) const {
    std::printf("\n%-26s %10s %10s %8s\n", "tick (2 faces, 1 stamp)", "ms", "goal ms", "faces");
    for (const std::string& name : Names) {
      if (!fMillis.count(name)) continue;
      const char* goal = name.ends_with("3840x2160")   ? "10"
                         : name.ends_with("5000x5000") ? "40"
                                                       : "-";
      std::printf("%-26s %10.3f %10s %8d\n", name.c_str(), fMillis.at(name), goal, fFaces.at(name));
    }
  }

  static std::string Name(const std::string& What, const TFrame& Frame, int Threads) {
    return What + "/" + Frame.Name + "/threads:" + std::to_string(Threads);
  }

 private:
  std::map<std::string, double> fMillis;
  std::map<std::string, int> fFaces;
};

double Fastest(const std::vector<double>& Times) {
  return *std::min_element(Times.begin(), Times.end());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<TFrame> frames = LoadFrames();
  const std::vector<std::string> ticks = RegisterTickBenchmarks();
  for (const TFrame& frame : frames) {
    benchmark::RegisterBenchmark(("GreyAndIntegral/" + frame.Name).c_str(), GreyAndIntegral, &frame)
        ->Unit(benchmark::kMicrosecond)
        ->ComputeStatistics("min", Fastest);
    // Ours and the peer side by side for each frame and thread count.
    using TDetect = void (*)(benchmark::State&, const TFrame*, int);
    const std::pair<const char*, TDetect> sides[] = {{"Cascade", Ours}, {"Peer", PeerDetect}};
    for (const int threads : ThreadCounts) {
      for (const auto& [what, detect] : sides)
        benchmark::RegisterBenchmark(TRatioReporter::Name(what, frame, threads).c_str(), detect,
                                     &frame, threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->ComputeStatistics("min", Fastest);
    }
  }

  // Several short repetitions in random order, so that a burst of load on the machine hits ours
  // and the peer alike; flags given on the command line come later and win.
  std::vector<char*> args(argv, argv + argc);
  char repetitions[] = "--benchmark_repetitions=9";
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
  char minTime[] = "--benchmark_min_time=0.2";
  args.insert(args.begin() + 1, {repetitions, interleave, aggregatesOnly, minTime});
  argc = static_cast<int>(args.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool met = reporter.PrintTable(frames);
  reporter.PrintTicks(ticks);
  std::printf("\n%-26s %10s %10s %8s %8s\n", "running (30 fps MJPEG, X)", "% of core", "goal %",
              "shown/s", "seconds");
  for (const TRunningCostCase& one : RunningCostCases) {
    const TRunningCost cost =
        MeasureRunningCost(one.Width, one.Height, one.Mode, RunningCostSeconds);
    const std::string camera = RunningModeName(one.Mode) + " " + std::to_string(one.Width) + "x" +
                               std::to_string(one.Height);
    const std::string goal =
        one.GoalPercent > 0 ? std::to_string(static_cast<int>(one.GoalPercent)) : "-";
    if (cost.Percent < 0)
      std::printf("%-26s %10s %10s %8s %8d\n", camera.c_str(), "failed", goal.c_str(), "-", 0);
    else
      std::printf("%-26s %10.2f %10s %8.1f %8d\n", camera.c_str(), cost.Percent, goal.c_str(),
                  cost.ShownPerSecond, RunningCostSeconds);
  }
  std::vector<double> startup = StartupMillis(StartupRuns);
  std::sort(startup.begin(), startup.end());
  std::printf("\n%-26s %10s %10s %8s\n", "start-up", "median ms", "goal ms", "starts");
  if (startup.empty())
    std::printf("%-26s %10s %10s %8d\n", "to the first frame shown", "failed", "500", 0);
  else
    std::printf("%-26s %10.0f %10s %8zu\n", "to the first frame shown", startup[startup.size() / 2],
                "500", startup.size());
  std::printf(
      "\nDetector goal (2 threads: median frame at least 10x the peer, worst at least 5x): %s\n",
      met ? "met" : "NOT met");
  benchmark::Shutdown();
  return 0;
}
