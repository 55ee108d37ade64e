// One tick as the window runs it on a frame with two faces and the first stamp chosen, from the
// frame the camera hands over: the search on the copy 320 pixels wide, the stamp around each face
// on the full frame, and the preview scaled to its box at the zoom slider's start position (60 %).
#include "tick_bench.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "booth/booth.h"
#include "imaging/face_search.h"
#include "imaging/preview_scaling.h"
#include "pelmora/haar.h"

namespace {

constexpr int PreviewPercent = 60;
constexpr int FirstStampIndex = 0;

// Two portraits side by side on grey, each as large as the frame allows.
QImage FrameWithTwoFaces(int Width, int Height) {
  static const QImage portrait(PELMORA_DATA_DIR "/grace_hopper_512x512.jpg");
  if (portrait.isNull()) {
    std::fprintf(stderr, "cannot read %s/grace_hopper_512x512.jpg\n", PELMORA_DATA_DIR);
    std::exit(1);
  }
  QImage frame(Width, Height, QImage::Format_BGR888);
  frame.fill(QColor(128, 128, 128));
  const int side = std::min(Width / 2, Height);
  QPainter painter(&frame);
  for (int i = 0; i < 2; ++i)
    painter.drawImage(
        QRect(i * Width / 2 + (Width / 2 - side) / 2, (Height - side) / 2, side, side), portrait);
  return frame;
}

// The booth as the window has it: the detector, the shipped stamps, the first one chosen.
TBooth& BoothWithFirstStamp() {
  static TBooth booth;
  if (!booth.Detector()) {
    booth.SetDetector(std::make_unique<THaar>(PELMORA_CASCADE_FILE));
    booth.LoadStamps(PELMORA_SHARE_DIR, QString());
    if (booth.Stamps().empty()) {
      std::fprintf(stderr, "no stamps in %s/stamps\n", PELMORA_SHARE_DIR);
      std::exit(1);
    }
  }
  return booth;
}

void Tick(benchmark::State& State, int Width, int Height) {
  TBooth& booth = BoothWithFirstStamp();
  const QImage camera = FrameWithTwoFaces(Width, Height);
  const QSize box(Width * PreviewPercent / 100, Height * PreviewPercent / 100);
  // The stamp is decoded when first drawn, as in the window, before the timing starts.
  booth.ShowFrame(camera.copy(), FirstStampIndex);
  QImage preview;  // the preview keeps its picture's memory from tick to tick
  for (auto _ : State) {
    // The capture layer hands each tick a frame of its own; making it is the camera's cost.
    State.PauseTiming();
    QImage frame = camera.copy();
    State.ResumeTiming();
    ScaleToFit(booth.ShowFrame(std::move(frame), FirstStampIndex), box, preview);
    benchmark::DoNotOptimize(preview.constBits());
  }
  // The booth's detector is its own to use; the faces are counted with a second one.
  THaar counter(PELMORA_CASCADE_FILE);
  State.counters["faces"] = static_cast<double>(FindFacesInFrame(camera, counter).size());
}

}  // namespace

std::vector<std::string> RegisterTickBenchmarks() {
  std::vector<std::string> names;
  const int sizes[][2] = {{640, 480}, {1280, 720}, {1920, 1080}, {3840, 2160}, {5000, 5000}};
  for (const auto& size : sizes) {
    const std::string name = "Tick/" + std::to_string(size[0]) + "x" + std::to_string(size[1]);
    benchmark::RegisterBenchmark(name.c_str(), Tick, size[0], size[1])
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->ComputeStatistics("min", [](const std::vector<double>& Times) {
          return *std::min_element(Times.begin(), Times.end());
        });
    names.push_back(name);
  }
  return names;
}
