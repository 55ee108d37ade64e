#include "detect_picture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "pelmora/group_sizes.h"
#include "pelmora/trunc_product.h"
#include "pelmora/work_copy.h"
#include "picture_reader.h"

namespace {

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
  std::sort(millis.begin(), millis.end());
  const size_t middle = millis.size() / 2;
  return millis.size() % 2 == 1 ? millis[middle] : (millis[middle - 1] + millis[middle]) / 2.0;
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

// A picture of 24-bit pixels held by the tool.
struct TBgrPicture {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Pixels;  // rows of Width x 3 bytes, blue, green, red, no padding

  TImageView View() const { return {Width, Height, Width * 3, Pixels.data()}; }
};

// The whole picture, as it is.
std::string ReadWhole(TPictureReader& Picture, TBgrPicture& Whole) {
  Whole.Width = Picture.Width();
  Whole.Height = Picture.Height();
  Whole.Pixels.assign(size_t(Whole.Width) * size_t(Whole.Height) * 3, 0);
  const TPictureRows rows{&Whole, [](void* Context, int32_t Y, const uint8_t* Bgr) noexcept {
                            auto* whole = static_cast<TBgrPicture*>(Context);
                            const size_t bytes = size_t(whole->Width) * 3;
                            std::memcpy(whole->Pixels.data() + size_t(Y) * bytes, Bgr, bytes);
                          }};
  return Picture.Decode(rows);
}

// The reduced copy the window searches (pelmora/work_copy.h), filled from the picture's rows as
// they come: a row of the picture is held at a time, not the whole picture.
std::string ReadWorkCopy(TPictureReader& Picture, TBgrPicture& Work, double& Factor) {
  struct TFill {
    TWorkCopyLayout Layout;
    TBgrPicture* Work;
    size_t NextRow = 0;
  } fill{WorkCopyLayout(Picture.Width(), Picture.Height()), &Work};
  Factor = fill.Layout.Factor;
  Work.Width = fill.Layout.Width;
  Work.Height = fill.Layout.Height;
  if (Work.Width == 0) return {};
  Work.Pixels.assign(size_t(Work.Width) * size_t(Work.Height) * 3, 0xFF);
  const TPictureRows rows{
      &fill, [](void* Context, int32_t Y, const uint8_t* Bgr) noexcept {
        auto* fill = static_cast<TFill*>(Context);
        const std::vector<int32_t>& columns = fill->Layout.Columns;
        // A picture lower than the copy gives one row to several copy rows.
        for (; fill->NextRow < fill->Layout.Rows.size() && fill->Layout.Rows[fill->NextRow] == Y;
             ++fill->NextRow) {
          uint8_t* target =
              fill->Work->Pixels.data() + fill->NextRow * size_t(fill->Work->Width) * 3;
          for (size_t x = 0; x < columns.size(); ++x)
            std::memcpy(target + 3 * x, Bgr + 3 * size_t(columns[x]), 3);
        }
      }};
  return Picture.Decode(rows);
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
                               const TWholeSearch& Whole) {
  TPictureResult result;
  try {
    TPictureReader picture(File);
    result.Width = picture.Width();
    result.Height = picture.Height();
    if (Options.Raw) {
      TBgrPicture whole;
      result.Damage = ReadWhole(picture, whole);
      result.MedianMillis = TimedCascade(Haar, whole.View(), Options, result.Faces);
      result.Hits = Haar.LastHits();
    } else if (Whole && !TooNarrowToSearch(result.Width, result.Height)) {
      // The closer look needs more of the picture than the 320-wide copy holds.
      TBgrPicture whole;
      result.Damage = ReadWhole(picture, whole);
      result.MedianMillis = Timed(Options, [&] { result.Faces = Whole(whole.View()); });
    } else if (!TooNarrowToSearch(result.Width, result.Height)) {
      TBgrPicture work;
      double factor = 0.0;
      result.Damage = ReadWorkCopy(picture, work, factor);
      if (work.Width > 0) {
        result.MedianMillis = TimedCascade(Haar, work.View(), Options, result.Faces);
        for (TRect& face : result.Faces)
          face = {TruncProduct(face.Left, factor), TruncProduct(face.Top, factor),
                  TruncProduct(face.Right, factor), TruncProduct(face.Bottom, factor)};
      }
    }
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(File + ": cannot be read as a picture: not enough memory");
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
