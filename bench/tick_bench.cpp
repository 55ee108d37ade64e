// One tick as the window runs it on a frame with two faces and the first stamp chosen, from the
// frame the camera hands over: the search on the copy 320 pixels wide, the stamp around each face
// on the full frame, and the preview scaled to its box at the zoom slider's start position (60 %).
#include "tick_bench.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "imaging/face_search.h"
#include "imaging/preview_scaling.h"
#include "imaging/stamp_drawing.h"
#include "imaging/stamp_set.h"
#include "pelmora/haar.h"

namespace {

constexpr int PreviewPercent = 60;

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

const StampPicture& FirstStamp() {
  static const StampSet set = LoadStampSet(PELMORA_STAMPS_DIR);
  if (set.Stamps.empty()) {
    std::fprintf(stderr, "no stamps in %s\n", PELMORA_STAMPS_DIR);
    std::exit(1);
  }
  // Decoded once, as the window decodes the stamp in use when it is first drawn.
  static const StampPicture picture = ReadStampPicture(set.Stamps.front());
  return picture;
}

void Tick(benchmark::State& State, int Width, int Height) {
  static THaar haar(PELMORA_CASCADE_FILE);
  const QImage camera = FrameWithTwoFaces(Width, Height);
  const StampPicture& stamp = FirstStamp();
  const QSize box(Width * PreviewPercent / 100, Height * PreviewPercent / 100);
  size_t faces = 0;
  QImage preview;  // the preview keeps its picture's memory from tick to tick
  for (auto _ : State) {
    // The capture layer hands each tick a frame of its own; making it is the camera's cost.
    State.PauseTiming();
    QImage frame = camera.copy();
    State.ResumeTiming();
    const std::vector<TRect> found = FindFacesInFrame(frame, haar);
    for (const TRect& face : found) DrawStamp(frame, stamp, StampRectAround(face));
    ScaleToFit(frame, box, preview);
    benchmark::DoNotOptimize(preview.constBits());
    faces = found.size();
  }
  State.counters["faces"] = static_cast<double>(faces);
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
