/*
 * Compresses a QImage to JPEG bytes in memory. EncodeJpeg brings the picture to BGR and owns the
 * output vector; Compress drives libjpeg, whose destination callbacks fill a fixed chunk and
 * append it to that vector. Failures inside libjpeg, and failed allocations in the callbacks, jump
 * back to Compress, and EncodeJpeg throws only after the C code has been left.
 */
#include "imaging/jpeg_writer.h"
#include "imaging/imaging_messages.h"

#include <csetjmp>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

#include "imaging/jpeg_errors.h"

namespace {

// Collects the compressed bytes in Chunk-sized steps into Output.
struct TJpegSink {
  // Must stay the first member: the callbacks cast Info->dest, which points here, back to the
  // whole TJpegSink.
  jpeg_destination_mgr Manager;
  std::vector<JOCTET>* Output;
  JOCTET Chunk[16384];
};

void StartSink(j_compress_ptr Info) {
  auto* sink = reinterpret_cast<TJpegSink*>(Info->dest);
  sink->Manager.next_output_byte = sink->Chunk;
  sink->Manager.free_in_buffer = sizeof sink->Chunk;
}

// Called back from libjpeg's C code: a C++ exception must not pass through it, so an allocation
// failure becomes a libjpeg error.
bool Keep(j_compress_ptr Info, size_t Count) {
  auto* sink = reinterpret_cast<TJpegSink*>(Info->dest);
  try {
    sink->Output->insert(sink->Output->end(), sink->Chunk, sink->Chunk + Count);
    return true;
  } catch (const std::bad_alloc&) {
    // The callers raise the libjpeg error after this handler has ended, since its longjmp must not
    // leave a catch block midway.
    return false;
  }
}

// Runs when the chunk is full, so all 16384 bytes are kept whatever free_in_buffer says, and the
// chunk is then offered again from its start.
boolean FlushSink(j_compress_ptr Info) {
  if (!Keep(Info, sizeof reinterpret_cast<TJpegSink*>(Info->dest)->Chunk))
    ERREXIT(Info, JERR_OUT_OF_MEMORY);
  StartSink(Info);
  return TRUE;
}

void FinishSink(j_compress_ptr Info) {
  auto* sink = reinterpret_cast<TJpegSink*>(Info->dest);
  // The last chunk is usually part full: with 16000 bytes still free, 384 are appended.
  if (!Keep(Info, sizeof sink->Chunk - sink->Manager.free_in_buffer))
    ERREXIT(Info, JERR_OUT_OF_MEMORY);
}

// Holds only plain C data, so a jump back from libjpeg skips no destructor. Returns false with
// libjpeg's message in Message when the encoding fails.
bool Compress(const QImage& Frame, int Quality, int DotsPerInch, std::vector<JOCTET>& Output,
              char (&Message)[JMSG_LENGTH_MAX]) {
  jpeg_compress_struct info;
  TJpegErrors errors;
  TJpegSink sink;
  UseJpegErrors(*reinterpret_cast<j_common_ptr>(&info), errors, false);
  if (setjmp(errors.Jump)) {
    jpeg_destroy_compress(&info);
    std::snprintf(Message, sizeof Message, "%s", errors.Message);
    return false;
  }
  jpeg_create_compress(&info);

  sink.Manager.init_destination = StartSink;
  sink.Manager.empty_output_buffer = FlushSink;
  sink.Manager.term_destination = FinishSink;
  sink.Output = &Output;
  info.dest = &sink.Manager;

  info.image_width = static_cast<JDIMENSION>(Frame.width());
  info.image_height = static_cast<JDIMENSION>(Frame.height());
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  // Needs in_color_space set beforehand, and resets quality tables and density, so both are set
  // after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, Quality, TRUE);
  if (DotsPerInch > 0) {
    info.density_unit = 1;  // dots an inch
    info.X_density = static_cast<UINT16>(DotsPerInch);
    info.Y_density = static_cast<UINT16>(DotsPerInch);
  }

  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The cast only satisfies libjpeg's signature; the encoder reads the row and does not write to
    // it.
    JSAMPROW row = const_cast<JSAMPROW>(Frame.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

QByteArray EncodeJpeg(const QImage& Frame, int Quality, int DotsPerInch) {
  const QImage bgr = Frame.format() == QImage::Format_BGR888
                         ? Frame
                         : Frame.convertToFormat(QImage::Format_BGR888);
  std::vector<JOCTET> output;
  char message[JMSG_LENGTH_MAX] = {};
  if (!Compress(bgr, Quality, DotsPerInch, output, message))
    throw std::runtime_error(
        ImagingText::PhotoCannotEncode(QString::fromLocal8Bit(message)).toStdString());
  return QByteArray(reinterpret_cast<const char*>(output.data()),
                    static_cast<qsizetype>(output.size()));
}
