// What a recorded clip holds, read back with GStreamer: its streams and length as GstDiscoverer
// reads them, and its pictures as a decoder gives them.
#pragma once

#include <gst/app/gstappsink.h>
#include <gst/pbutils/pbutils.h>

#include <QColor>
#include <QFile>
#include <QString>

#include <vector>

struct TClipInfo {
  bool Read = false;
  double Seconds = 0;
  int VideoStreams = 0;
  int AudioStreams = 0;
  // The frame rate the file claims for its pictures; 0/1 when it claims none (a variable rate).
  int RateNumerator = -1;
  int RateDenominator = -1;
};

inline TClipInfo Discover(const QString& Path) {
  TClipInfo info;
  GstDiscoverer* discoverer = gst_discoverer_new(10 * GST_SECOND, nullptr);
  gchar* uri = gst_filename_to_uri(QFile::encodeName(Path).constData(), nullptr);
  GstDiscovererInfo* found = gst_discoverer_discover_uri(discoverer, uri, nullptr);
  g_free(uri);
  if (found && gst_discoverer_info_get_result(found) == GST_DISCOVERER_OK) {
    info.Read = true;
    info.Seconds = static_cast<double>(gst_discoverer_info_get_duration(found)) / GST_SECOND;
    GList* video = gst_discoverer_info_get_video_streams(found);
    GList* audio = gst_discoverer_info_get_audio_streams(found);
    info.VideoStreams = static_cast<int>(g_list_length(video));
    if (video) {
      auto* first = GST_DISCOVERER_VIDEO_INFO(video->data);
      info.RateNumerator = static_cast<int>(gst_discoverer_video_info_get_framerate_num(first));
      info.RateDenominator = static_cast<int>(gst_discoverer_video_info_get_framerate_denom(first));
    }
    info.AudioStreams = static_cast<int>(g_list_length(audio));
    gst_discoverer_stream_info_list_free(video);
    gst_discoverer_stream_info_list_free(audio);
  }
  if (found) gst_discoverer_info_unref(found);
  g_object_unref(discoverer);
  return info;
}

// The pictures of a clip as decoded: how many, and the time of the last one and of the last sound.
struct TClipTracks {
  int Pictures = 0;
  double LastPictureSeconds = -1;
  double SoundEndSeconds = -1;
};

inline TClipTracks DecodeTracks(const QString& Path) {
  TClipTracks tracks;
  const QByteArray description =
      "filesrc location=\"" + QFile::encodeName(Path) +
      "\" ! matroskademux name=demux demux.video_0 ! queue ! vp8dec ! appsink name=pictures "
      "sync=false async=false demux.audio_0 ! queue ! opusdec ! appsink name=sound sync=false "
      "async=false";
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.constData(), &error);
  g_clear_error(&error);
  if (!pipeline) return tracks;
  GstElement* pictures = gst_bin_get_by_name(GST_BIN(pipeline), "pictures");
  GstElement* sound = gst_bin_get_by_name(GST_BIN(pipeline), "sound");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  bool picturesEnded = false;
  int picturePauses = 0;
  bool soundEnded = false;
  // A clip without sound leaves the sound's branch unlinked: the pictures are read alone then.
  while (!picturesEnded || !soundEnded) {
    if (!picturesEnded) {
      if (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(pictures), GST_SECOND)) {
        ++tracks.Pictures;
        tracks.LastPictureSeconds =
            static_cast<double>(GST_BUFFER_PTS(gst_sample_get_buffer(sample))) / GST_SECOND;
        gst_sample_unref(sample);
      } else {
        // Every clip has pictures: a second without one is a slow reader (a sanitizer build),
        // not the end, unless the end has come.
        picturesEnded = gst_app_sink_is_eos(GST_APP_SINK(pictures)) || ++picturePauses > 20;
      }
    }
    if (!soundEnded) {
      if (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sound), GST_SECOND)) {
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        tracks.SoundEndSeconds =
            static_cast<double>(GST_BUFFER_PTS(buffer) + GST_BUFFER_DURATION(buffer)) / GST_SECOND;
        gst_sample_unref(sample);
      } else {
        soundEnded = true;
      }
    }
  }
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pictures);
  gst_object_unref(sound);
  gst_object_unref(pipeline);
  return tracks;
}

// The colour at the middle of each picture of a clip, as decoded.
inline std::vector<QColor> PictureCentres(const QString& Path) {
  std::vector<QColor> colours;
  const QByteArray description = "filesrc location=\"" + QFile::encodeName(Path) +
                                 "\" ! matroskademux ! vp8dec ! videoconvert ! "
                                 "video/x-raw,format=RGB ! appsink name=pictures sync=false";
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.constData(), &error);
  g_clear_error(&error);
  if (!pipeline) return colours;
  GstElement* pictures = gst_bin_get_by_name(GST_BIN(pipeline), "pictures");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  while (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(pictures), 5 * GST_SECOND)) {
    const GstStructure* caps = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
    int width = 0;
    int height = 0;
    gst_structure_get_int(caps, "width", &width);
    gst_structure_get_int(caps, "height", &height);
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (width > 0 && height > 0 && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
      // RGB rows are padded to four bytes.
      const gsize stride = (static_cast<gsize>(width) * 3 + 3) / 4 * 4;
      const guint8* pixel = map.data + stride * static_cast<gsize>(height / 2) + 3 * (width / 2);
      colours.emplace_back(pixel[0], pixel[1], pixel[2]);
      gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    if (gst_app_sink_is_eos(GST_APP_SINK(pictures))) break;
  }
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pictures);
  gst_object_unref(pipeline);
  return colours;
}
