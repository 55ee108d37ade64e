// A clip's thumbnail: a frame of a real WebM clip read by GStreamer, and why a file that has none
// shows none.
#include "booth/clip_thumbnail.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "capture/gst_support.h"

namespace {

// Records a short red clip of Width x Height as the booth records them (VP8 in WebM) into Path.
bool RecordRedClip(const QString& Path, int Width, int Height) {
  EnsureGstreamer();
  // The source ends by itself after 10 buffers, which is what brings the end-of-stream message
  // awaited below. Path is substituted last, so a percent sign in it is not taken for a
  // placeholder, and it is quoted so that spaces do not split it.
  const QByteArray description =
      QStringLiteral(
          "videotestsrc num-buffers=10 pattern=solid-color foreground-color=0xffff0000 ! "
          "video/x-raw,width=%1,height=%2 ! videoconvert ! vp8enc ! webmmux ! filesink "
          "location=\"%3\"")
          .arg(Width)
          .arg(Height)
          .arg(Path)
          .toUtf8();
  GError* error = nullptr;
  const TGstRef<GstElement> pipeline(gst_parse_launch(description.constData(), &error));
  // The parser can set an error and still return a pipeline, so the error decides, not the
  // pointer.
  if (error) {
    g_clear_error(&error);
    return false;
  }
  gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
  const TGstRef<GstBus> bus(gst_element_get_bus(pipeline.get()));
  // Null after 20 seconds without either message, hence the check of end before its type is read.
  const TMessageRef end(
      gst_bus_timed_pop_filtered(bus.get(), 20 * GST_SECOND,
                                 static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
  // A pipeline has to be back in the NULL state before its last reference goes, on failure too.
  gst_element_set_state(pipeline.get(), GST_STATE_NULL);
  return end && GST_MESSAGE_TYPE(end.get()) == GST_MESSAGE_EOS;
}

}  // namespace

TEST(ClipThumbnail, AFrameOfTheClipFitted) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString clip = dir.filePath("20261217150805665.webm");
  ASSERT_TRUE(RecordRedClip(clip, 320, 240));
  const TThumbnail thumbnail = ReadClipThumbnail(clip, 60);
  ASSERT_EQ(thumbnail.Fault, TThumbnailFault::None) << thumbnail.Reason.toStdString();
  // 320 x 240 scaled to a width of 60 gives a height of 240 * 60 / 320 = 45.
  EXPECT_EQ(thumbnail.Picture.size(), QSize(60, 45));
  EXPECT_EQ(QSize(thumbnail.Width, thumbnail.Height), QSize(320, 240));
  const QColor middle = thumbnail.Picture.pixelColor(30, 22);
  // Bounds rather than pure red, since VP8 and the colour conversion are lossy.
  EXPECT_GT(middle.red(), 200);
  EXPECT_LT(middle.green(), 60);
  EXPECT_LT(middle.blue(), 60);
}

TEST(ClipThumbnail, NoFrameSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString clip = dir.filePath("20261217150805665.webm");
  QFile file(clip);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("no clip at all, only words");
  // Closing flushes the words to disk before the reader opens the file.
  file.close();
  const TThumbnail garbage = ReadClipThumbnail(clip, 60);
  EXPECT_EQ(garbage.Fault, TThumbnailFault::NotAPicture);
  EXPECT_TRUE(garbage.Picture.isNull());
  EXPECT_FALSE(garbage.Reason.isEmpty());

  EXPECT_EQ(ReadClipThumbnail(dir.filePath("missing.webm"), 60).Fault, TThumbnailFault::Unreadable);
}
