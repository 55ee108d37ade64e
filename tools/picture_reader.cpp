/*
 * Recognises a PNG, JPEG, PPM or PGM by its first bytes and hands its pixels on row by row, three
 * bytes to a pixel. The constructor settles format and size and refuses what exceeds the picture
 * limit, before any pixels are decoded. Decode then reads the file again from its start with the
 * decoder for that format. It throws when a decoder fails outright, returns a description when the
 * picture proved damaged along the way, and returns an empty string otherwise.
 */
#include "picture_reader.h"

#include <png.h>

#include <cctype>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "imaging/jpeg_file_rows.h"
#include "pelmora/work_copy.h"

namespace {

using TStream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr unsigned char PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened before the shift, as a byte of 0x80 or more shifted by 24 would not fit a
// signed int. The bytes 0, 0, 1, 0xE0 give 480.
uint32_t BigEndian32(const unsigned char* Bytes) {
  return (uint32_t{Bytes[0]} << 24) | (uint32_t{Bytes[1]} << 16) | (uint32_t{Bytes[2]} << 8) |
         uint32_t{Bytes[3]};
}

// ---- PNG. Only plain C data lives where libpng may jump back.
struct TPngState {
  const TPictureRows* Rows;
  int32_t Width;
  int32_t Height;
  int32_t RowsDone;    // rows handed on
  // This and Whole come from malloc and calloc and are freed by hand on every way out of
  // DecodePng, because a jump out of libpng runs no destructors.
  uint8_t* Row;        // one row, for a picture stored row after row
  uint8_t* Whole;      // the whole picture, for an interlaced one (its rows come in 7 passes)
  int32_t PassesDone;  // of an interlaced picture
  char Error[256];
};

// libpng requires that its error handler does not return. The message is copied into the state,
// cut to 255 characters, before the jump back to the setjmp in DecodePng.
[[noreturn]] void PngError(png_structp Png, png_const_charp Message) {
  auto* state = static_cast<TPngState*>(png_get_error_ptr(Png));
  std::snprintf(state->Error, sizeof state->Error, "%s", Message);
  png_longjmp(Png, 1);
}

// Remarks on harmless quirks (an odd colour profile) are no damage.
void PngWarning(png_structp, png_const_charp) {}

// Also marks every row as done, which tells DecodePng that there is something to show. The offset
// is worked out in size_t, as a large picture's byte count can exceed 32 bits.
void HandOnWhole(TPngState& State) {
  for (int32_t y = 0; y < State.Height; ++y)
    State.Rows->Row(State.Rows->Context, y, State.Whole + size_t(y) * size_t(State.Width) * 3);
  State.RowsDone = State.Height;
}

// False when the picture could not be read at all (State.Error says why); true when it was read,
// with State.Error set when it was damaged after its rows began.
bool DecodePng(std::FILE* File, TPngState& State) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &State, PngError, PngWarning);
  if (!png) {
    std::snprintf(State.Error, sizeof State.Error, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(State.Error, sizeof State.Error, "out of memory");
    return false;
  }
  // Every libpng error from here on returns to this point. png and info are not changed after
  // setjmp, so they are still valid here; progress is kept in State, which belongs to the caller,
  // since locals changed after setjmp would have no defined value.
  if (setjmp(png_jmpbuf(png))) {
    // An interlaced picture shows what its finished passes hold.
    if (State.Whole && State.PassesDone > 0) HandOnWhole(State);
    png_destroy_read_struct(&png, &info, nullptr);
    std::free(State.Row);
    std::free(State.Whole);
    State.Row = State.Whole = nullptr;
    // Decides between failure and damage: with no row handed on, Decode throws the error; with at
    // least one, it returns the text as damage.
    return State.RowsDone > 0;
  }
  png_init_io(png, File);
  png_read_info(png, info);
  const int colourType = png_get_color_type(png, info);
  const int bitDepth = png_get_bit_depth(png, info);
  // These settings bring every kind of PNG to the same form, 8 bits each of blue, green and red.
  // Alpha is dropped rather than blended, so transparent pixels show their stored colour.
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (bitDepth == 16) png_set_scale_16(png);
  // A palette's colour type includes the colour bit, so this applies to grey pictures alone, with
  // or without alpha.
  if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  png_set_strip_alpha(png);
  png_set_bgr(png);
  const int passes = png_set_interlace_handling(png);
  // Must follow all the settings above: the row size asked for below then describes the converted
  // rows.
  png_read_update_info(png, info);
  State.Width = static_cast<int32_t>(png_get_image_width(png, info));
  State.Height = static_cast<int32_t>(png_get_image_height(png, info));
  const size_t rowBytes = size_t(State.Width) * 3;
  // libpng writes a full row into the buffers allocated below from rowBytes, so a longer row would
  // run past their end. A width of 480 must give 1440.
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row size");
  if (passes > 1) {
    // Each pass adds its pixels to the rows left by the earlier ones, so the whole picture has to
    // stay in memory. calloc makes pixels that no pass reached black instead of random.
    State.Whole = static_cast<uint8_t*>(std::calloc(size_t(State.Height), rowBytes));
    if (!State.Whole) png_error(png, "out of memory");
    for (int pass = 0; pass < passes; ++pass) {
      for (int32_t y = 0; y < State.Height; ++y)
        png_read_row(png, State.Whole + size_t(y) * rowBytes, nullptr);
      // Counted once the pass is complete; an error in the first pass therefore leaves 0 and the
      // picture counts as unreadable.
      State.PassesDone = pass + 1;
    }
    HandOnWhole(State);
    std::free(State.Whole);
    // Cleared so that an error in png_read_end does not make the error branch hand the rows on a
    // second time or free them again.
    State.Whole = nullptr;
  } else {
    State.Row = static_cast<uint8_t*>(std::malloc(rowBytes));
    if (!State.Row) png_error(png, "out of memory");
    for (int32_t y = 0; y < State.Height; ++y) {
      png_read_row(png, State.Row, nullptr);
      State.Rows->Row(State.Rows->Context, y, State.Row);
      State.RowsDone = y + 1;
    }
  }
  // The chunks after the pixels, checked too: a file cut short there is damaged all the same.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::free(State.Row);
  State.Row = nullptr;
  return true;
}

// ---- PPM and PGM.
class TNetpbmHeader {
 public:
  // Reads the header from the file's current position and leaves the file at the first pixel,
  // where Next or fread carries on.
  explicit TNetpbmHeader(std::FILE* File) : fFile(File) {
    if (std::fgetc(File) != 'P') throw std::runtime_error("not a PPM or PGM file");
    const int kind = std::fgetc(File);
    if (kind != '2' && kind != '3' && kind != '5' && kind != '6')
      throw std::runtime_error("not a PPM or PGM file (P2, P3, P5 or P6)");
    // P2 and P3 hold their samples as decimal text, P5 and P6 as bytes; P3 and P6 are in colour.
    Plain = kind == '2' || kind == '3';
    Colour = kind == '3' || kind == '6';
    Width = Number("width");
    Height = Number("height");
    MaxValue = Number("maximum value");
    if (Width <= 0 || Height <= 0 || MaxValue <= 0 || MaxValue > 65535)
      throw std::runtime_error("a PPM or PGM header with a size or maximum value out of range");
    // Reading the maximum value took the one white-space character that ends the header.
  }

  // The next number of a plain file's pixels, or of the header; -1 at the end of the file or at
  // anything that is no number.
  int64_t Next() {
    // Takes the digits and also the one character after them. In a binary file that matters for
    // the maximum value: the next byte is already a pixel.
    int c = SkipSpace();
    int64_t value = -1;
    while (c != EOF && std::isdigit(c)) {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
      // Stops a long run of digits before the value could overflow, and keeps width and height
      // within int32_t.
      if (value > 1 << 30) return -1;
      c = std::fgetc(fFile);
    }
    // "12a" is refused as a whole, while a number ended by the end of the file counts, since the
    // last pixel needs no white space after it.
    if (c != EOF && !std::isspace(c)) return -1;
    return value;
  }

  bool Plain = false;
  bool Colour = false;
  int64_t Width = 0;
  int64_t Height = 0;
  int64_t MaxValue = 0;

 private:
  // Returns the first character that is neither white space nor part of a comment running from #
  // to the end of its line, or EOF.
  int SkipSpace() {
    int c = std::fgetc(fFile);
    while (c != EOF && (std::isspace(c) || c == '#')) {
      if (c == '#')
        while (c != EOF && c != '\n' && c != '\r') c = std::fgetc(fFile);
      c = std::fgetc(fFile);
    }
    return c;
  }
  int64_t Number(const char* What) {
    const int64_t value = Next();
    if (value < 0) throw std::runtime_error(std::string("a PPM or PGM header without its ") + What);
    return value;
  }

  std::FILE* fFile;
};

}  // namespace

TPictureReader::TPictureReader(const std::string& Path)
    : fFile(std::make_unique<TRegularFile>(Path)) {
  if (!fFile->IsOpen()) throw std::runtime_error(fFile->Reason());
  // 24 bytes reach just far enough for a PNG's size: 8 of signature, 4 of length, 4 of chunk name,
  // then width at 16 and height at 20. Shorter files are told apart by got.
  unsigned char start[24] = {};
  const TStream stream = Stream();
  const size_t got = std::fread(start, 1, sizeof start, stream.get());
  std::rewind(stream.get());
  if (got >= 3 && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF) {
    fFormat = TFormat::Jpeg;
    TJpegFileHeader header;
    std::string error;
    if (!ReadJpegFileHeader(stream.get(), header, error)) throw std::runtime_error(error);
    if (!header.Colour)
      throw std::runtime_error("a JPEG in CMYK or another colour space that is not read here");
    fWidth = header.Width;
    fHeight = header.Height;
  } else if (got >= 8 && std::memcmp(start, PngSignature, 8) == 0) {
    fFormat = TFormat::Png;
    if (got < 24 || std::memcmp(start + 12, "IHDR", 4) != 0)
      throw std::runtime_error("a PNG file without its header");
    const uint32_t width = BigEndian32(start + 16), height = BigEndian32(start + 20);
    // The upper bound is the largest int32_t, so the casts below keep the value.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
      throw std::runtime_error("a PNG header with a size out of range");
    if (!FrameWithinPictureLimit(width, height))
      throw std::runtime_error(PictureTooLargeReason(width, height));
    fWidth = static_cast<int32_t>(width);
    fHeight = static_cast<int32_t>(height);
  } else if (got >= 2 && start[0] == 'P') {
    fFormat = TFormat::Netpbm;
    const TNetpbmHeader header(stream.get());
    if (!FrameWithinPictureLimit(header.Width, header.Height))
      throw std::runtime_error(PictureTooLargeReason(header.Width, header.Height));
    fWidth = static_cast<int32_t>(header.Width);
    fHeight = static_cast<int32_t>(header.Height);
  } else {
    throw std::runtime_error("not a picture pelmora-detect reads (PNG, JPEG, PPM or PGM)");
  }
  // The JPEG branch has no limit check of its own, so this is the one that covers it.
  if (!FrameWithinPictureLimit(fWidth, fHeight))
    throw std::runtime_error(PictureTooLargeReason(fWidth, fHeight));
}

TPictureReader::~TPictureReader() = default;

// Opens a stream on a duplicate of the descriptor, so closing it leaves fFile open for the next
// call. Duplicates share one file position, hence the rewind, and two streams must not be read in
// turn.
TStream TPictureReader::Stream() const {
#ifdef _WIN32
  const int descriptor = _dup(fFile->Descriptor());
  std::FILE* stream = descriptor >= 0 ? _fdopen(descriptor, "rb") : nullptr;
  if (!stream && descriptor >= 0) _close(descriptor);
#else
  const int descriptor = dup(fFile->Descriptor());
  std::FILE* stream = descriptor >= 0 ? fdopen(descriptor, "rb") : nullptr;
  // fdopen takes over the descriptor only when it succeeds; otherwise it has to be closed here.
  if (!stream && descriptor >= 0) close(descriptor);
#endif
  if (!stream) throw std::runtime_error("cannot read the file again");
  std::rewind(stream);
  return TStream(stream, &std::fclose);
}

// Rows arrive from the top down, in a buffer that is reused or freed afterwards, so the receiver
// must use or copy a row before it returns.
std::string TPictureReader::Decode(const TPictureRows& Rows) {
  const TStream stream = Stream();
  switch (fFormat) {
    case TFormat::Jpeg: {
      struct TTarget {
        const TPictureRows* Rows;
        std::vector<uint8_t> Row;
        int32_t Width, Height;
      } target{&Rows, std::vector<uint8_t>(size_t(fWidth) * 3), fWidth, fHeight};
      // The lambdas capture nothing and find everything through Context. The first compares the
      // decoder's size with the one Row was allocated for, the second lends out that single row
      // buffer, the third passes the filled row on.
      const TJpegRowTarget jpeg{
          &target,
          [](void* Context, int Width, int Height) noexcept {
            const auto* t = static_cast<TTarget*>(Context);
            return Width == t->Width && Height == t->Height;
          },
          [](void* Context, int) noexcept { return static_cast<TTarget*>(Context)->Row.data(); },
          [](void* Context, int Row) noexcept {
            auto* t = static_cast<TTarget*>(Context);
            t->Rows->Row(t->Rows->Context, Row, t->Row.data());
          }};
      std::string error, damage;
      if (!DecodeJpegFileRows(stream.get(), jpeg, error, &damage)) throw std::runtime_error(error);
      return damage;
    }
    case TFormat::Png: {
      TPngState state{&Rows, 0, 0, 0, nullptr, nullptr, 0, {}};
      if (!DecodePng(stream.get(), state)) throw std::runtime_error(state.Error);
      if (state.Width != fWidth || state.Height != fHeight)
        throw std::runtime_error("the PNG's size changed while it was read");
      if (state.Error[0] == '\0' && state.RowsDone < fHeight)
        std::snprintf(state.Error, sizeof state.Error, "too few rows");
      return state.Error;
    }
    case TFormat::Netpbm:
      return DecodeNetpbm(stream.get(), Rows);
  }
  return {};
}

// Parses the header again, this time to get past it to the pixels. When the data ends early, the
// complete rows have already been handed on and the broken one is not.
std::string TPictureReader::DecodeNetpbm(std::FILE* File, const TPictureRows& Rows) const {
  TNetpbmHeader header(File);
  const int channels = header.Colour ? 3 : 1;
  const size_t samples = size_t(fWidth) * size_t(channels);
  // A maximum above 255 needs two bytes per sample, high byte first: 0x01, 0xE0 is 480.
  const int sampleBytes = header.MaxValue > 255 ? 2 : 1;
  std::vector<unsigned char> raw(header.Plain ? 0 : samples * size_t(sampleBytes));
  std::vector<uint32_t> values(samples);
  std::vector<uint8_t> bgr(size_t(fWidth) * 3);
  const auto max = static_cast<uint32_t>(header.MaxValue);
  for (int32_t y = 0; y < fHeight; ++y) {
    if (header.Plain) {
      for (size_t i = 0; i < samples; ++i) {
        const int64_t value = header.Next();
        if (value < 0)
          return "the file ends or has something other than a number before its last pixel";
        values[i] = static_cast<uint32_t>(value);
      }
    } else {
      if (std::fread(raw.data(), 1, raw.size(), File) != raw.size())
        return "the file ends before its last pixel";
      for (size_t i = 0; i < samples; ++i)
        values[i] = sampleBytes == 1 ? raw[i] : (uint32_t{raw[2 * i]} << 8) | raw[2 * i + 1];
    }
    for (int32_t x = 0; x < fWidth; ++x) {
      uint8_t rgb[3];
      for (int c = 0; c < 3; ++c) {
        // Samples above the maximum are cut to it, so the scaled value always fits a byte. A grey
        // picture uses its one sample for all three colours.
        const uint32_t value =
            std::min(values[size_t(x) * channels + (channels == 3 ? c : 0)], max);
        // Rounded to the nearest of 256 steps.
        rgb[c] = static_cast<uint8_t>(max == 255 ? value : (value * 255 + max / 2) / max);
      }
      // The file stores red first, the receiver gets blue first, as from the PNG decoder.
      bgr[size_t(x) * 3] = rgb[2];
      bgr[size_t(x) * 3 + 1] = rgb[1];
      bgr[size_t(x) * 3 + 2] = rgb[0];
    }
    Rows.Row(Rows.Context, y, bgr.data());
  }
  return {};
}
