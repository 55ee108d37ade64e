// What the running window costs with a motion-JPEG webcam at 30 frames a second, and how soon it
// shows the first camera frame. The window runs as the program runs it, on the display it is given
// (the benchmark runs it on a virtual X server; offscreen when there is no display), over
// GStreamer's device monitor, with a virtual camera that sends one ready-made JPEG frame thirty
// times a second, so that the camera itself costs next to nothing. The preview stays at its
// default zoom.
//
//   pelmora_camera_bench cpu [SECONDS] [WxH] [live] [record] [EFFECT]
//                                                 CPU time (user + system, from /proc) per second
//                                                 of the whole process over SECONDS (60) after a
//                                                 short warm-up, with a W x H camera (1280x720),
//                                                 and the pictures shown a second; "live" measures
//                                                 the live preview (every frame shown, stamps
//                                                 following faces), "record" a clip being recorded
//                                                 (the live preview, the encoder and GStreamer's
//                                                 test sound as the microphone; the clip goes to a
//                                                 temporary folder); EFFECT, a name that
//                                                 --effect takes such as sepia, measures with
//                                                 that picture effect on
//   pelmora_camera_bench stream [SECONDS] [WxH]  the same for the camera's stream alone, without
//                                                 the window: what the camera costs between ticks
//   pelmora_camera_bench startup                 milliseconds from the start of main() to the
//                                                 first camera frame on screen
//   pelmora_camera_bench screenshot FILE         the window on this camera, saved as FILE (run it
//                                                 on a display, for instance under xvfb-run)
//   pelmora_camera_bench docs FOLDER              the pictures of the booth options in the user's
//                                                 guide, saved in FOLDER: menu.png, live.png,
//                                                 fullscreen-countdown.png, effects.png
//   pelmora_camera_bench showcase FOLDER          a burst's strip and a frame of a three-second
//                                                 clip, as the README shows them, saved in FOLDER:
//                                                 strip.jpg, clip-frame.jpg
#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <thread>

#include <unistd.h>

#include "capture/gst_support.h"
#include "capture/machine_devices.h"
#include "error_boundary.h"
#include "full_screen.h"
#include "imaging/jpeg_writer.h"
#include "imaging/picture_effects.h"
#include "main_window.h"
#include "virtual_camera.h"
#include "visual_style.h"
#include "widgets/image.h"

namespace {

constexpr int FramesPerSecond = 30;

// The camera's size, set once from the command line before the camera is plugged.
int Width = 1280, Height = 720;
GstBuffer* Frame = nullptr;

// A JPEG with a face in it, so that the detector and the stamps have their usual work.
GstBuffer* EncodedFrame() {
  QImage picture(Width, Height, QImage::Format_RGB888);
  picture.fill(QColor(70, 90, 110));
  QPainter painter(&picture);
  const QImage face(QStringLiteral(PELMORA_DATA_DIR "/grace_hopper_512x512.jpg"));
  painter.drawImage(QRect((Width - 512) / 2, (Height - 512) / 2, 512, 512), face);
  painter.end();
  const QByteArray jpeg = EncodeJpeg(picture, PhotoJpegQuality);
  return gst_buffer_new_memdup(jpeg.constData(), static_cast<gsize>(jpeg.size()));
}

// The camera's pace: each frame waits for its turn, as a webcam's would.
void NeedData(GstAppSrc* Source, guint, gpointer) {
  using Clock = std::chrono::steady_clock;
  thread_local Clock::time_point next = Clock::now();
  std::this_thread::sleep_until(next);
  next = std::max(next + std::chrono::microseconds(1'000'000 / FramesPerSecond),
                  Clock::now() - std::chrono::seconds(1));
  gst_app_src_push_buffer(Source, gst_buffer_copy(Frame));
}

GstElement* MakeStream() {
  GstElement* source = gst_element_factory_make("appsrc", nullptr);
  GstCaps* caps =
      gst_caps_new_simple("image/jpeg", "width", G_TYPE_INT, Width, "height", G_TYPE_INT, Height,
                          "framerate", GST_TYPE_FRACTION, FramesPerSecond, 1, nullptr);
  g_object_set(source, "is-live", TRUE, "format", GST_FORMAT_TIME, "do-timestamp", TRUE, "caps",
               caps, nullptr);
  gst_caps_unref(caps);
  GstAppSrcCallbacks callbacks{};
  callbacks.need_data = NeedData;
  gst_app_src_set_callbacks(GST_APP_SRC(source), &callbacks, nullptr, nullptr);
  return source;
}

class TPrintingReporter : public TErrorReporter {
 public:
  void Report(const QString& Text) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(Text));
  }
};

// User plus system time of this process so far, in seconds.
double ProcessCpuSeconds() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  // The fields after the command name, which ends with the last ')': utime and stime are 14 and 15.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Runs the event loop for Milliseconds, as the program's own loop runs (QTest::qWait would wake
// every few milliseconds and add its own cost).
void RunFor(int Milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(Milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void Measure(int Seconds, const TF_Pelmora* Window) {
  RunFor(2000);
  const double cpuBefore = ProcessCpuSeconds();
  const int64_t shownBefore = Window ? Window->PicturesShown() : 0;
  const int searchedBefore = Window ? Window->Core().Engine().SearchesStarted() : 0;
  QElapsedTimer wall;
  wall.start();
  RunFor(Seconds * 1000);
  const double cpu = ProcessCpuSeconds() - cpuBefore;
  const double wallSeconds = wall.elapsed() / 1000.0;
  if (Window) {
    const auto* preview = Window->findChild<QWidget*>(QStringLiteral("ImgVideo"));
    std::printf("%.1f pictures shown a second\n",
                static_cast<double>(Window->PicturesShown() - shownBefore) / wallSeconds);
    if (Window->Options().Live)
      std::printf("%.1f live searches a second\n",
                  (Window->Core().Engine().SearchesStarted() - searchedBefore) / wallSeconds);
    const QRect seen = preview->visibleRegion().boundingRect();
    std::printf("preview %dx%d, %dx%d of it in view\n", preview->width(), preview->height(),
                seen.width(), seen.height());
  }
  // The benchmark program reads the number after "% of one core:".
  std::printf(
      "%.1f s of a %dx%d 30 fps motion-JPEG camera on %s: %.2f s CPU (user + system), %% of one "
      "core: %.2f\n",
      wallSeconds, Width, Height, qPrintable(QGuiApplication::platformName()), cpu,
      100.0 * cpu / wallSeconds);
}

// The picture of the clip File at about Seconds in, decoded by GStreamer; null when there is none.
QImage ClipFrame(const QString& File, double Seconds) {
  const QString description = QStringLiteral(
                                  "filesrc location=\"%1\" ! decodebin ! videoconvert ! "
                                  "video/x-raw,format=BGR ! appsink name=pictures sync=false")
                                  .arg(File);
  GError* error = nullptr;
  GstElement* parsed = gst_parse_launch(description.toUtf8().constData(), &error);
  if (error) g_error_free(error);
  if (!parsed) return {};
  TGstRef<GstElement> pipeline(GST_ELEMENT(gst_object_ref_sink(parsed)));
  TGstRef<GstElement> sink(gst_bin_get_by_name(GST_BIN(pipeline.get()), "pictures"));
  gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
  QImage picture;
  while (GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink.get()))) {
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstVideoInfo info;
    GstMapInfo map;
    if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
        gst_buffer_map(buffer, &map, GST_MAP_READ)) {
      picture = QImage(map.data, GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
                       GST_VIDEO_INFO_PLANE_STRIDE(&info, 0), QImage::Format_BGR888)
                    .copy();
      gst_buffer_unmap(buffer, &map);
    }
    const bool late = GST_BUFFER_PTS(buffer) >= GstClockTime(Seconds * GST_SECOND);
    gst_sample_unref(sample);
    if (late) break;
  }
  gst_element_set_state(pipeline.get(), GST_STATE_NULL);
  return picture;
}

bool WaitForFirstFrame(const TF_Pelmora& window) {
  const auto* preview = window.findChild<TImage*>(QStringLiteral("ImgVideo"));
  return QTest::qWaitFor([preview] { return !preview->Picture().isNull(); }, 10'000);
}

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("cpu");
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
  bool live = false;
  bool record = false;
  TPictureEffect effect = TPictureEffect::None;
  for (int i = 3; i < argc; ++i) {
    if (QByteArray(argv[i]) == "live") {
      live = true;
    } else if (QByteArray(argv[i]) == "record") {
      record = true;
    } else if (const auto named = PictureEffectNamed(QString::fromLocal8Bit(argv[i]))) {
      effect = *named;
    } else if (std::sscanf(argv[i], "%dx%d", &Width, &Height) != 2) {
      std::fprintf(stderr, "the camera's size is WIDTHxHEIGHT, such as 3840x2160\n");
      return 2;
    }
  }
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  // The clip is written under a home of its own, with a sound that every machine has.
  QTemporaryDir home;
  if (record || mode == "showcase") {
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_PICTURES_DIR");
    if (qEnvironmentVariableIsEmpty("PELMORA_MICROPHONE"))
      qputenv("PELMORA_MICROPHONE", "audiotestsrc is-live=true");
  }
  QApplication application(argc, argv);

  auto reporter = std::make_shared<TPrintingReporter>();
  ApplyVisualStyle(application, *reporter);
  VirtualCameras::Register();
  Frame = EncodedFrame();
  VirtualCameras::PlugWithStream(
      QStringLiteral("Virtual MJPEG %1x%2").arg(Width).arg(Height),
      QStringLiteral("image/jpeg, width=%1, height=%2, framerate=30/1").arg(Width).arg(Height),
      MakeStream);

  if (mode == "stream") {
    TMachineDevices devices({});
    TDeviceList cameras = devices.Enumerate();
    TCaptureDevice& camera = *cameras.at(0);
    camera.Build();
    camera.SetFormat(camera.MediaTypes().at(0));
    camera.Play();
    Measure(seconds, nullptr);
    return 0;
  }

  // The shipped cascade and stamps; no user stamps, so that the first stamp is the shipped one.
  TF_Pelmora window({std::make_shared<TMachineDevices>(QStringList{}), reporter,
                     QStringLiteral(PELMORA_SHARE_DIR), QString()});
  window.show();
  if (live || effect != TPictureEffect::None) window.SetOptions({.Live = live, .Effect = effect});
  if (!WaitForFirstFrame(window)) {
    std::fprintf(stderr, "no camera frame within 10 s\n");
    return 1;
  }
  if (mode == "screenshot") {
    // A few ticks, so that the preview shows the face with its stamp.
    RunFor(1500);
    return window.grab().save(QString::fromLocal8Bit(argc > 2 ? argv[2] : "screenshot.png")) ? 0
                                                                                             : 1;
  }
  if (mode == "docs") {
    const QDir folder(QString::fromLocal8Bit(argc > 2 ? argv[2] : "."));
    window.SetOptions({.Live = true});
    RunFor(1500);
    if (!window.grab().save(folder.filePath(QStringLiteral("live.png")))) return 1;
    // The menu is a window of its own: the screen is taken where the two lie.
    auto* preview = window.findChild<QWidget*>(QStringLiteral("ImgVideo"));
    window.PreviewMenu()->popup(preview->mapToGlobal(QPoint(preview->width() / 2, 40)));
    RunFor(500);
    const QRect area = window.frameGeometry() | window.PreviewMenu()->geometry();
    if (!window.screen()
             ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
             .save(folder.filePath(QStringLiteral("menu.png"))))
      return 1;
    // The effects' submenu beside it, each item previewing its effect.
    auto* effects = window.PreviewMenu()->findChild<QMenu*>(QStringLiteral("EffectMenu"));
    const QRect item = window.PreviewMenu()->actionGeometry(effects->menuAction());
    effects->popup(window.PreviewMenu()->mapToGlobal(item.topRight()));
    RunFor(500);
    const QRect withEffects = area | effects->geometry();
    if (!window.screen()
             ->grabWindow(0, withEffects.x(), withEffects.y(), withEffects.width(),
                          withEffects.height())
             .save(folder.filePath(QStringLiteral("effects.png"))))
      return 1;
    effects->hide();
    window.PreviewMenu()->hide();
    window.SetOptions({.Live = true, .CountdownSeconds = 5, .FullScreen = true});
    RunFor(500);
    window.B_TakePictureClick();
    RunFor(1300);
    return window.FullScreenView()->grab().save(
               folder.filePath(QStringLiteral("fullscreen-countdown.png")))
               ? 0
               : 1;
  }
  if (mode == "showcase") {
    const QDir folder(QString::fromLocal8Bit(argc > 2 ? argv[2] : "."));
    window.SetOptions({.Burst = true, .StripCaption = QStringLiteral("Pelmora")});
    RunFor(1000);
    window.B_TakePictureClick();
    if (!QTest::qWaitFor([&] { return window.Core().LastPhoto().endsWith(u"-strip.jpg"); },
                         20'000) ||
        !QFile::copy(window.Core().LastPhoto(), folder.filePath(QStringLiteral("strip.jpg"))))
      return 1;
    window.SetOptions({});
    window.Record(true);
    RunFor(3000);
    window.Record(false);
    const QImage frame = ClipFrame(window.Core().LastClip(), 1.5);
    return !frame.isNull() &&
                   frame.save(folder.filePath(QStringLiteral("clip-frame.jpg")), "JPG", 85)
               ? 0
               : 1;
  }
  if (mode == "startup") {
    std::printf("first camera frame on screen %lld ms after main() began\n",
                static_cast<long long>(sinceStart.elapsed()));
    return 0;
  }

  if (record) {
    window.Record(true);
    if (!window.Recording()) {
      std::fprintf(stderr, "the clip did not start\n");
      return 1;
    }
  }
  Measure(seconds, &window);
  if (record) {
    window.Record(false);
    std::printf("clip of %s\n", qPrintable(QFileInfo(window.Core().LastClip()).fileName()));
  }
  return 0;
}
