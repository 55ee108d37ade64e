/*
 * Decodes a JPEG stream into 24-bit BGR one row at a time, the caller's callbacks deciding where
 * each row lands. Both public functions run the same routine: without a target it stops after the
 * header, with one it calls Begin once, then Into and the optional Done around each row. Messages
 * travel in plain char arrays and become std::string only once libjpeg is done.
 */
#include "imaging/jpeg_file_rows.h"

#include <csetjmp>

#include <jerror.h>
#include <jpeglib.h>

#include "imaging/jpeg_errors.h"

namespace {

bool IsColourDecodable(J_COLOR_SPACE Space) {
  return Space == JCS_GRAYSCALE || Space == JCS_YCbCr || Space == JCS_RGB;
}

// Holds only plain C data, so a jump back from libjpeg skips no destructor. Reads the header
// into Header and, with a Target, decodes the rows into it.
bool Decompress(std::FILE* File, TJpegFileHeader& Header, const TJpegRowTarget* Target,
                char (&Message)[JMSG_LENGTH_MAX], char (&Warning)[JMSG_LENGTH_MAX]) {
  jpeg_decompress_struct info;
  TJpegErrors errors;
  UseJpegErrors(*reinterpret_cast<j_common_ptr>(&info), errors, true);
  if (setjmp(errors.Jump)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(Message, sizeof Message, "%s", errors.Message);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, File);
  jpeg_read_header(&info, TRUE);
  Header.Width = static_cast<int>(info.image_width);
  Header.Height = static_cast<int>(info.image_height);
  Header.Colour = IsColourDecodable(info.jpeg_color_space);
  // An unsupported colour space still counts as a header read: the result is true with Colour
  // false, which DecodeJpegFileRows turns into its own error.
  if (!Target || !Header.Colour) {
    jpeg_destroy_decompress(&info);
    return true;
  }
  info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  // A refusal by Begin takes the path of libjpeg's own errors: ERREXIT jumps to the setjmp above,
  // which releases info and copies the message.
  if (!Target->Begin(Target->Context, width, height)) ERREXIT(&info, JERR_OUT_OF_MEMORY);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, since jpeg_read_scanlines moves output_scanline on and Done must get
    // the same number as Into.
    const int row = static_cast<int>(info.output_scanline);
    JSAMPROW into = Target->Into(Target->Context, row);
    jpeg_read_scanlines(&info, &into, 1);
    if (Target->Done) Target->Done(Target->Context, row);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::snprintf(Warning, sizeof Warning, "%s", errors.Warning);
  return true;
}

}  // namespace

bool ReadJpegFileHeader(std::FILE* File, TJpegFileHeader& Header, std::string& Error) {
  char message[JMSG_LENGTH_MAX] = {};
  char warning[JMSG_LENGTH_MAX] = {};
  if (Decompress(File, Header, nullptr, message, warning)) return true;
  Error = message;
  return false;
}

bool DecodeJpegFileRows(std::FILE* File, const TJpegRowTarget& Target, std::string& Error,
                        std::string* Damage) {
  char message[JMSG_LENGTH_MAX] = {};
  char warning[JMSG_LENGTH_MAX] = {};
  TJpegFileHeader header;
  if (!Decompress(File, header, &Target, message, warning)) {
    Error = message;
    return false;
  }
  if (!header.Colour) {
    Error = "the JPEG's colour space is not decoded to 24-bit colour here";
    return false;
  }
  // Reached only after a full decoding; on failure Damage keeps what the caller had in it.
  if (Damage) *Damage = warning;
  return true;
}
