// What libjpeg-turbo's reduced decodes would save: camera-sized motion-JPEG frames made of the
// sample photos of data/, decoded to 24-bit BGR at 1/1, 1/2, 1/4 and 1/8 of their size, as the
// camera's frames are decoded for the preview. Answers whether showing the preview from a reduced
// decode could bring the live preview within its cost goals.
//
//   pelmora_decode_bench [Google Benchmark options]
#include <QImage>

#include <benchmark/benchmark.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "imaging/jpeg_writer.h"

namespace {

struct TFailure {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

// Decodes Jpeg at 1/Denominator of its size into Rows; false when libjpeg fails.
bool Decode(const QByteArray& Jpeg, int Denominator, std::vector<unsigned char>& Rows) {
  jpeg_decompress_struct info;
  TFailure failure;
  info.err = jpeg_std_error(&failure.Manager);
  failure.Manager.error_exit = [](j_common_ptr Info) {
    std::longjmp(reinterpret_cast<TFailure*>(Info->err)->Jump, 1);
  };
  if (setjmp(failure.Jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(Jpeg.constData()),
               static_cast<unsigned long>(Jpeg.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;
  info.scale_num = 1;
  info.scale_denom = static_cast<unsigned>(Denominator);
  jpeg_start_decompress(&info);
  const size_t stride = size_t{info.output_width} * 3;
  Rows.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = Rows.data() + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Photo filling a Width x Height frame (cut to its aspect ratio), encoded as a photo is.
QByteArray CameraFrame(const char* Photo, int Width, int Height) {
  const QImage photo(QStringLiteral(PELMORA_DATA_DIR "/") + QString::fromUtf8(Photo));
  const QImage filled =
      photo.scaled(Width, Height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  const QImage frame =
      filled.copy((filled.width() - Width) / 2, (filled.height() - Height) / 2, Width, Height);
  return EncodeJpeg(frame, PhotoJpegQuality);
}

void Register() {
  for (const char* photo : {"astronaut.png", "coffee.png"}) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{3840, 2160}}) {
      const QByteArray jpeg = CameraFrame(photo, width, height);
      if (jpeg.isEmpty()) {
        std::fprintf(stderr, "%s could not be made into a frame\n", photo);
        continue;
      }
      for (const int denominator : {1, 2, 4, 8}) {
        const std::string name = std::string("Decode/") + photo + "/" + std::to_string(width) +
                                 "x" + std::to_string(height) + "/1:" + std::to_string(denominator);
        benchmark::RegisterBenchmark(name.c_str(), [jpeg, denominator](benchmark::State& State) {
          std::vector<unsigned char> rows;
          for (auto _ : State) {
            if (!Decode(jpeg, denominator, rows)) {
              State.SkipWithError("the frame did not decode");
              return;
            }
            benchmark::DoNotOptimize(rows.data());
          }
        })->Unit(benchmark::kMillisecond);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
