#include "capture/newest_frame.h"
#include "capture/capture_fault.h"

#include <exception>
#include <utility>

#include "capture/frame_check.h"
#include "imaging/jpeg_reading.h"

TNewestFrame::~TNewestFrame() {
  if (fConverter) gst_video_converter_free(fConverter);
}

void TNewestFrame::Keep(GstSample* Sample) {
  TSampleRef incoming(Sample);
  ++fArrived;
  // A damaged frame is dropped as it comes: the frame kept stays the last whole one.
  if (!FrameIsWhole(gst_sample_get_caps(Sample), gst_sample_get_buffer(Sample))) return;
  {
    std::lock_guard hold(fLock);
    fNewest.swap(incoming);
  }
  ++fWhole;
  // The sample replaced is let go here, outside the lock.
}

void TNewestFrame::Clear() {
  TSampleRef dropped;
  {
    std::lock_guard hold(fLock);
    fNewest.swap(dropped);
  }
  fArrived = 0;
  fWhole = 0;
  fConvertedSample.reset();
  fConverted = QImage();
  fLastFailed = false;
}

std::optional<QImage> TNewestFrame::Picture() {
  TSampleRef sample;
  {
    std::lock_guard hold(fLock);
    if (!fNewest) return std::nullopt;
    sample.reset(gst_sample_ref(fNewest.get()));
  }
  // A camera slower than the window's ticks, or a still picture, gives the same frame again.
  if (sample.get() != fConvertedSample.get()) {
    // A frame that does not decode (damaged inside, past what its header shows) is dropped: the
    // picture stays the last good one. The new frame goes into the memory of the good one before
    // it, when the window has let go of that one.
    bool decoded = false;
    try {
      Convert(sample.get(), fSpare);
      decoded = !fSpare.isNull();
    } catch (const std::exception&) {
    }
    fLastFailed = !decoded;
    if (decoded) std::swap(fConverted, fSpare);
    fConvertedSample = std::move(sample);
  }
  if (fConverted.isNull()) return std::nullopt;
  return fConverted;
}

void TNewestFrame::Convert(GstSample* Sample, QImage& Into) {
  GstCaps* caps = gst_sample_get_caps(Sample);
  GstBuffer* buffer = gst_sample_get_buffer(Sample);
  if (!caps || !buffer) {
    Into = QImage();
    return;
  }
  if (gst_structure_has_name(gst_caps_get_structure(caps, 0), "image/jpeg")) {
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) {
      Into = QImage();
      return;
    }
    try {
      DecodeJpegFrame(map.data, map.size, Into);
      gst_buffer_unmap(buffer, &map);
    } catch (...) {
      gst_buffer_unmap(buffer, &map);
      throw;
    }
    return;
  }
  ConvertRaw(caps, buffer, Into);
}

void TNewestFrame::ConvertRaw(GstCaps* Caps, GstBuffer* Buffer, QImage& Into) {
  GstVideoInfo input;
  if (!gst_video_info_from_caps(&input, Caps)) {
    Into = QImage();
    return;
  }
  const QSize size(GST_VIDEO_INFO_WIDTH(&input), GST_VIDEO_INFO_HEIGHT(&input));
  if (Into.size() != size || Into.format() != QImage::Format_BGR888 || !Into.isDetached())
    Into = QImage(size, QImage::Format_BGR888);
  QImage& picture = Into;
  if (picture.isNull()) throw TCaptureError(TCaptureFault(TCaptureFaultKind::FrameOutOfMemory));

  GstVideoInfo output;
  gst_video_info_set_format(&output, GST_VIDEO_FORMAT_BGR, picture.width(), picture.height());
  GST_VIDEO_INFO_PLANE_STRIDE(&output, 0) = static_cast<gint>(picture.bytesPerLine());
  GST_VIDEO_INFO_SIZE(&output) = static_cast<gsize>(picture.sizeInBytes());
  // The converter changes the picture only, not its timing.
  GST_VIDEO_INFO_FPS_N(&output) = GST_VIDEO_INFO_FPS_N(&input);
  GST_VIDEO_INFO_FPS_D(&output) = GST_VIDEO_INFO_FPS_D(&input);
  if (!fConverter || !gst_video_info_is_equal(&input, &fConverterInput)) {
    if (fConverter) gst_video_converter_free(fConverter);
    fConverter = gst_video_converter_new(&input, &output, nullptr);
    fConverterInput = input;
    if (!fConverter) {
      Into = QImage();
      return;
    }
  }

  GstVideoFrame from, to;
  if (!gst_video_frame_map(&from, &input, Buffer, GST_MAP_READ)) {
    Into = QImage();
    return;
  }
  GstBuffer* target =
      gst_buffer_new_wrapped_full(GstMemoryFlags(0), picture.bits(), picture.sizeInBytes(), 0,
                                  picture.sizeInBytes(), nullptr, nullptr);
  if (gst_video_frame_map(&to, &output, target, GST_MAP_WRITE)) {
    gst_video_converter_frame(fConverter, &from, &to);
    gst_video_frame_unmap(&to);
  }
  gst_video_frame_unmap(&from);
  gst_buffer_unref(target);
}
