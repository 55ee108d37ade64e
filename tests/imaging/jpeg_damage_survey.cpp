// How many damaged motion-JPEG frames the frame decoder still lets through, and what its checks
// cost: camera-like 1280x720 frames made of data/'s photos, in the formats of CameraJpeg::Formats,
// get 1, 4, 16, 32 and 64 random bits flipped in their scan data, many times each (fixed seeds).
//
//   jpeg_damage_survey [TRIALS]   prints, per format and number of bits, how many damaged frames
//                                 decoded without being dropped, and how many of those differ
//                                 from the good frame by more than 32 levels somewhere; then the
//                                 time to decode a good frame, against plain libjpeg-turbo decoding
//                                 into the same memory (the peer, in the same run)
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "camera_jpeg.h"
#include "imaging/jpeg_reading.h"

namespace {

constexpr int BitCounts[] = {1, 4, 16, 32, 64};
constexpr int VisibleDifference = 32;

bool Decodes(const QByteArray& Jpeg, QImage& Picture) {
  try {
    DecodeJpegFrame(reinterpret_cast<const unsigned char*>(Jpeg.constData()),
                    static_cast<size_t>(Jpeg.size()), Picture);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// The peer: libjpeg-turbo as it comes, warnings ignored, into a picture of the right size.
void PlainDecode(const QByteArray& Jpeg, QImage& Picture) {
  jpeg_decompress_struct info;
  TJpegErrors errors;
  UseJpegErrors(*reinterpret_cast<j_common_ptr>(&info), errors, true);
  if (setjmp(errors.Jump)) {
    jpeg_destroy_decompress(&info);
    std::fprintf(stderr, "plain decoding failed: %s\n", errors.Message);
    std::exit(1);
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(Jpeg.constData()),
               static_cast<unsigned long>(Jpeg.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = Picture.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}

// The processor time this thread has taken: what other programs on the machine take is not
// counted, though they still share its caches.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Milliseconds per decoding of each of Frames, checked and plain, the best of many rounds; the
// two take turns so that both see the same load of the machine.
std::pair<double, double> DecodeMilliseconds(const std::vector<QByteArray>& Frames,
                                             QImage& Picture) {
  double checked = 1e9, plain = 1e9;
  for (int round = 0; round < 40; ++round) {
    for (const bool check : {round % 2 == 0, round % 2 != 0}) {
      const double start = ThreadMilliseconds();
      constexpr int Repeats = 5;
      for (int repeat = 0; repeat < Repeats; ++repeat)
        for (const QByteArray& frame : Frames)
          check ? void(Decodes(frame, Picture)) : PlainDecode(frame, Picture);
      const double each = (ThreadMilliseconds() - start) / (Repeats * Frames.size());
      (check ? checked : plain) = std::min(check ? checked : plain, each);
    }
  }
  return {checked, plain};
}

// The share of pixels of which some channel differs by more than VisibleDifference.
double DamagedShare(const QImage& One, const QImage& Other) {
  long damaged = 0;
  for (int y = 0; y < One.height(); ++y) {
    const uchar* a = One.constScanLine(y);
    const uchar* b = Other.constScanLine(y);
    for (int x = 0; x < One.width(); ++x)
      damaged += std::abs(a[3 * x] - b[3 * x]) > VisibleDifference ||
                 std::abs(a[3 * x + 1] - b[3 * x + 1]) > VisibleDifference ||
                 std::abs(a[3 * x + 2] - b[3 * x + 2]) > VisibleDifference;
  }
  return static_cast<double>(damaged) / (One.width() * One.height());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const int trials = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::vector<QImage> photos;
  for (const QString& name : QDir(PELMORA_DATA_DIR).entryList({"*.png", "*.jpg"}, QDir::Files))
    photos.push_back(CameraJpeg::Frame(QImage(QDir(PELMORA_DATA_DIR).filePath(name))));

  std::printf(
      "%d trials per line, %zu photos at 1280x720; 'through': decoded without being "
      "dropped; 'visible': of those, some pixel off by more than %d levels\n",
      trials, photos.size(), VisibleDifference);
  std::vector<QByteArray> timed;
  for (const CameraJpeg::TFormat& format : CameraJpeg::Formats) {
    std::vector<QByteArray> frames;
    std::vector<QImage> good;
    for (const QImage& photo : photos) {
      frames.push_back(CameraJpeg::Encode(photo, format));
      good.emplace_back();
      if (!Decodes(frames.back(), good.back())) {
        std::printf("%s: a good frame is dropped\n", format.Name);
        return 1;
      }
      good.back() = good.back().copy();
    }
    if (format.Sampling422 && !format.RestartRows) timed = frames;
    for (const int bits : BitCounts) {
      std::mt19937 random(static_cast<unsigned>(bits * 7919 + format.Quality));
      int through = 0, visible = 0;
      std::vector<double> shares;
      QImage picture;
      for (int trial = 0; trial < trials; ++trial) {
        const size_t which = static_cast<size_t>(trial) % frames.size();
        if (!Decodes(CameraJpeg::FlipBits(frames[which], bits, random), picture)) continue;
        ++through;
        if (CameraJpeg::LargestDifference(picture, good[which]) <= VisibleDifference) continue;
        ++visible;
        shares.push_back(DamagedShare(picture, good[which]));
      }
      std::sort(shares.begin(), shares.end());
      std::printf("%-34s %2d bits: through %5d (%5.1f %%), visible %5d (%5.1f %%)", format.Name,
                  bits, through, 100.0 * through / trials, visible, 100.0 * visible / trials);
      if (!shares.empty())
        std::printf(", pixels off in those: median %.3f %%, most %.2f %%",
                    100 * shares[shares.size() / 2], 100 * shares.back());
      std::printf("\n");
    }
  }

  QImage picture(1280, 720, QImage::Format_BGR888);
  const auto [checked, plain] = DecodeMilliseconds(timed, picture);
  std::printf(
      "decoding a 1280x720 4:2:2 frame: %.3f ms checked, %.3f ms plain libjpeg-turbo "
      "(ratio %.3f)\n",
      checked, plain, checked / plain);
  return 0;
}
