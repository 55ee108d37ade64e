#include "capture/clip_frame.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <QUrl>

#include <exception>

#include "capture/gst_support.h"

namespace {

// How long a frame may take to come before the clip counts as one without a picture.
constexpr GstClockTime FrameWait = 5 * GST_SECOND;
// playbin's flag for video alone: no sound device is opened, no subtitles looked for.
constexpr guint VideoOnly = 1;

QImage PictureOf(GstSample* Sample) {
  GstVideoInfo info;
  if (!gst_video_info_from_caps(&info, gst_sample_get_caps(Sample))) return {};
  GstBuffer* buffer = gst_sample_get_buffer(Sample);
  GstMapInfo map;
  if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ)) return {};
  // BGRx is Qt's RGB32 on a little-endian machine; copied, as the buffer goes with the sample.
  const QImage picture = QImage(map.data, GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
                                GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_RGB32)
                             .copy();
  gst_buffer_unmap(buffer, &map);
  return picture;
}

QImage FirstFrame(const QString& Path, QString& Reason) {
  EnsureGstreamer();
  const TGstRef<GstElement> player(
      GST_ELEMENT(gst_object_ref_sink(MakeElement("playbin", "gstreamer1.0-plugins-base"))));
  GstElement* sink = MakeElement("appsink", "gstreamer1.0-plugins-base");
  const TCapsRef caps(gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", nullptr));
  g_object_set(sink, "caps", caps.get(), "sync", FALSE, nullptr);
  const QByteArray uri = QUrl::fromLocalFile(Path).toEncoded();
  g_object_set(player.get(), "uri", uri.constData(), "video-sink", sink, "flags", VideoOnly,
               nullptr);
  // Paused, the pipeline holds its first frame in the sink; a file that is no clip ends in an
  // error at once instead.
  gst_element_set_state(player.get(), GST_STATE_PAUSED);
  const TGstRef<GstBus> bus(gst_element_get_bus(player.get()));
  const TMessageRef answer(gst_bus_timed_pop_filtered(
      bus.get(), FrameWait,
      static_cast<GstMessageType>(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR)));
  QImage picture;
  if (answer && GST_MESSAGE_TYPE(answer.get()) == GST_MESSAGE_ERROR) {
    Reason = ErrorTextOf(answer.get());
  } else if (const TSampleRef sample(gst_app_sink_try_pull_preroll(GST_APP_SINK(sink), 0));
             sample) {
    picture = PictureOf(sample.get());
  }
  gst_element_set_state(player.get(), GST_STATE_NULL);
  return picture;
}

}  // namespace

QImage ReadClipFrame(const QString& Path, QString* Reason) {
  QString why;
  QImage picture;
  try {
    picture = FirstFrame(Path, why);
  } catch (const std::exception& Error) {
    why = QString::fromStdString(Error.what());
  }
  if (Reason) *Reason = why;
  return picture;
}
