#include "detect_picture.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "imaging/careful_search.h"
#include "imaging/face_search.h"
#include "imaging/picture_file.h"
#include "pelmora/group_sizes.h"

namespace {

double Median(std::vector<double> Millis) {
  std::sort(Millis.begin(), Millis.end());
  const size_t middle = Millis.size() / 2;
  return Millis.size() % 2 == 1 ? Millis[middle] : (Millis[middle - 1] + Millis[middle]) / 2.0;
}

// Runs Search Repeat times (at least once) and returns the median duration of one call.
template <typename TSearch>
double Timed(const TDetectOptions& Options, TSearch Search) {
  std::vector<double> millis;
  for (int run = 0; run < std::max(Options.Repeat, 1); ++run) {
    const auto start = std::chrono::steady_clock::now();
    Search();
    const auto end = std::chrono::steady_clock::now();
    millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  return Median(std::move(millis));
}

// Runs the search Repeat times (at least once) and returns the median duration of one call.
double TimedCascade(THaar& Haar, const TImageView& View, const TDetectOptions& Options,
                    std::vector<TRect>& Faces) {
  const double millis = Timed(Options, [&] {
    Haar.Cascade(View, Faces, Options.ScaleFactor, Options.MinScale, Options.WindowMoveRate);
  });
  // Faces of fewer hits than asked for go, as in the window with its stray-stamp option.
  if (Options.MinNeighbours > 1) {
    const std::vector<int32_t> sizes = GroupSizes(Haar.LastHits());
    std::vector<TRect> kept;
    for (size_t i = 0; i < Faces.size() && i < sizes.size(); ++i)
      if (sizes[i] >= Options.MinNeighbours) kept.push_back(Faces[i]);
    Faces = std::move(kept);
  }
  return millis;
}

void AppendEscaped(std::string& Out, const std::string& Text) {
  Out += '"';
  for (const char c : Text) {
    if (c == '"' || c == '\\') {
      Out += '\\';
      Out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      Out += escaped;
    } else {
      Out += c;
    }
  }
  Out += '"';
}

template <typename TItem, typename TFields>
void AppendList(std::string& Out, const std::vector<TItem>& Items, TFields Fields) {
  Out += '[';
  for (size_t i = 0; i < Items.size(); ++i) {
    const auto [a, b, c, d] = Fields(Items[i]);
    Out += (i > 0 ? ", [" : "[") + std::to_string(a) + ", " + std::to_string(b) + ", " +
           std::to_string(c) + ", " + std::to_string(d) + "]";
  }
  Out += ']';
}

}  // namespace

TPictureResult DetectInPicture(const std::string& File, THaar& Haar, const TDetectOptions& Options,
                               TCarefulSearch* Careful) {
  TPictureResult result;
  try {
    const TPictureFile picture(File);
    result.Width = picture.Size().width();
    result.Height = picture.Size().height();
    if (Options.Raw) {
      const QImage bgr = picture.ReadWhole();
      result.Width = bgr.width();
      result.Height = bgr.height();
      result.MedianMillis = TimedCascade(Haar, ViewOf(bgr), Options, result.Faces);
      result.Hits = Haar.LastHits();
    } else if (Options.Careful && Careful && !TooNarrowToSearch(result.Width, result.Height)) {
      // The closer look needs more of the picture than the 320-wide copy holds.
      const QImage whole = picture.ReadWhole();
      result.MedianMillis = Timed(Options, [&] { result.Faces = Careful->Find(whole, Haar); });
    } else if (!TooNarrowToSearch(result.Width, result.Height)) {
      const TWorkCopy work = picture.ReadWorkCopy();
      if (!work.Image.isNull()) {
        result.MedianMillis = TimedCascade(Haar, ViewOf(work.Image), Options, result.Faces);
        for (TRect& face : result.Faces) face = ScaleToFrame(face, work.Factor);
      }
    }
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(File + ": cannot be read as a picture: " + error.what());
  }
  // Known from the header, so such a picture is not even decoded.
  if (!Options.Raw && TooNarrowToSearch(result.Width, result.Height))
    result.NotSearched = "too narrow to search: its reduced copy would be " +
                         std::to_string(DetectionWidth) + " x " +
                         std::to_string(WorkHeight(result.Width, result.Height)) +
                         " pixels, more than " + std::to_string(MaxWorkHeight) + " rows";
  if (Options.Repeat == 0) result.MedianMillis = -1.0;
  return result;
}

std::string PictureJson(const std::string& File, const TPictureResult& Result,
                        const TDetectOptions& Options) {
  std::string json = "{\"image\": ";
  AppendEscaped(json, File);
  json += ", \"width\": " + std::to_string(Result.Width);
  json += ", \"height\": " + std::to_string(Result.Height);
  json += ", \"faces\": ";
  AppendList(json, Result.Faces,
             [](const TRect& r) { return std::tuple(r.Left, r.Top, r.Right, r.Bottom); });
  if (Options.Raw) {
    json += ", \"hits\": ";
    AppendList(json, Result.Hits,
               [](const THaarRect& r) { return std::tuple(r.Left, r.Top, r.Width, r.Height); });
  }
  if (Result.MedianMillis >= 0.0) {
    char millis[32];
    std::snprintf(millis, sizeof millis, "%.3f", Result.MedianMillis);
    json += ", \"ms\": ";
    json += millis;
  }
  if (!Result.NotSearched.empty()) json += ", \"searched\": false";
  json += "}";
  return json;
}
