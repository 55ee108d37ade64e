#include "capture/newest_frame.h"

#include "imaging/jpeg_reading.h"

TNewestFrame::~TNewestFrame() {
  if (Converter) gst_video_converter_free(Converter);
}

void TNewestFrame::Keep(GstSample* Sample) {
  TSampleRef Incoming(Sample);
  {
    std::lock_guard Hold(Lock);
    Newest.swap(Incoming);
  }
  ++Arrived;
  // The sample replaced is let go here, outside the lock.
}

void TNewestFrame::Clear() {
  TSampleRef Dropped;
  {
    std::lock_guard Hold(Lock);
    Newest.swap(Dropped);
  }
  Arrived = 0;
  ConvertedSample.reset();
  Converted = QImage();
}

std::optional<QImage> TNewestFrame::Picture() {
  TSampleRef Sample;
  {
    std::lock_guard Hold(Lock);
    if (!Newest) return std::nullopt;
    Sample.reset(gst_sample_ref(Newest.get()));
  }
  // A camera slower than the window's ticks, or a still picture, gives the same frame again.
  if (Sample.get() != ConvertedSample.get()) {
    Converted = Convert(Sample.get());
    ConvertedSample = std::move(Sample);
  }
  return Converted;
}

QImage TNewestFrame::Convert(GstSample* Sample) {
  GstCaps* Caps = gst_sample_get_caps(Sample);
  GstBuffer* Buffer = gst_sample_get_buffer(Sample);
  if (!Caps || !Buffer) return QImage();
  if (gst_structure_has_name(gst_caps_get_structure(Caps, 0), "image/jpeg")) {
    GstMapInfo Map;
    if (!gst_buffer_map(Buffer, &Map, GST_MAP_READ)) return QImage();
    try {
      QImage Picture = DecodeJpegFrame(Map.data, Map.size);
      gst_buffer_unmap(Buffer, &Map);
      return Picture;
    } catch (...) {
      gst_buffer_unmap(Buffer, &Map);
      throw;
    }
  }
  return ConvertRaw(Caps, Buffer);
}

QImage TNewestFrame::ConvertRaw(GstCaps* Caps, GstBuffer* Buffer) {
  GstVideoInfo Input;
  if (!gst_video_info_from_caps(&Input, Caps)) return QImage();
  QImage Picture(GST_VIDEO_INFO_WIDTH(&Input), GST_VIDEO_INFO_HEIGHT(&Input),
                 QImage::Format_BGR888);
  if (Picture.isNull()) throw Failure(QStringLiteral("out of memory for a camera frame"));

  GstVideoInfo Output;
  gst_video_info_set_format(&Output, GST_VIDEO_FORMAT_BGR, Picture.width(), Picture.height());
  GST_VIDEO_INFO_PLANE_STRIDE(&Output, 0) = static_cast<gint>(Picture.bytesPerLine());
  GST_VIDEO_INFO_SIZE(&Output) = static_cast<gsize>(Picture.sizeInBytes());
  // The converter changes the picture only, not its timing.
  GST_VIDEO_INFO_FPS_N(&Output) = GST_VIDEO_INFO_FPS_N(&Input);
  GST_VIDEO_INFO_FPS_D(&Output) = GST_VIDEO_INFO_FPS_D(&Input);
  if (!Converter || !gst_video_info_is_equal(&Input, &ConverterInput)) {
    if (Converter) gst_video_converter_free(Converter);
    Converter = gst_video_converter_new(&Input, &Output, nullptr);
    ConverterInput = Input;
    if (!Converter) return QImage();
  }

  GstVideoFrame From, To;
  if (!gst_video_frame_map(&From, &Input, Buffer, GST_MAP_READ)) return QImage();
  GstBuffer* Target =
      gst_buffer_new_wrapped_full(GstMemoryFlags(0), Picture.bits(), Picture.sizeInBytes(), 0,
                                  Picture.sizeInBytes(), nullptr, nullptr);
  if (gst_video_frame_map(&To, &Output, Target, GST_MAP_WRITE)) {
    gst_video_converter_frame(Converter, &From, &To);
    gst_video_frame_unmap(&To);
  }
  gst_video_frame_unmap(&From);
  gst_buffer_unref(Target);
  return Picture;
}
