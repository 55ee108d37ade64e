// One tick as the window runs it on a frame with two faces and the first stamp chosen, from the
// frame the camera hands over: the search on the copy 320 pixels wide, the stamp around each face
// on the full frame, and the preview scaled to its box at the zoom slider's start position (60 %),
// as much of it as the scroll box shows.
#include "tick_bench.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "booth/booth.h"
#include "imaging/face_search.h"
#include "imaging/preview_scaling.h"
#include "pelmora/haar.h"

namespace {

constexpr int PreviewPercent = 60;
constexpr int FirstStampIndex = 0;

// The part of a preview of size Box that the window's scroll box shows at the window's default
// size: 658 x 500 pixels, less 16 for each scroll bar the preview needs. The window scales only
// that part (the rest when it is scrolled into view).
QRect InView(const QSize& Box) {
  constexpr int ViewWidth = 658, ViewHeight = 500, ScrollBar = 16;
  int width = ViewWidth, height = ViewHeight;
  if (Box.width() > width) height -= ScrollBar;
  if (Box.height() > height) width -= ScrollBar;
  if (Box.width() > width && height == ViewHeight) height -= ScrollBar;
  return QRect(QPoint(0, 0), Box.boundedTo(QSize(width, height)));
}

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
  // The capture layer decodes each new frame into the memory of the one before, keeps it and
  // hands the tick a picture that shares it; decoding is the camera's cost, not the tick's.
  QImage decoded = camera.copy();
  for (auto _ : State) {
    State.PauseTiming();
    std::memcpy(decoded.bits(), camera.constBits(), static_cast<size_t>(camera.sizeInBytes()));
    State.ResumeTiming();
    ScaleToFit(booth.ShowFrame(decoded, FirstStampIndex), box, preview, InView(box));
    benchmark::DoNotOptimize(preview.constBits());
  }
  State.counters["faces"] = static_cast<double>(booth.FaceSearch(camera)().size());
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
