// A check of the leak checks: a frame goes through the capture layer's newest-frame keeper as a
// camera's would; with PELMORA_PLANT_LEAK=1 one reference to its GstSample is never given back.
// Run without the leak, the program passes; with it, the leak checks of the tests must fail it
// (GStreamer's leaks tracer in every build, LeakSanitizer in the address-sanitizer build).
#include <gst/gst.h>

#include "capture/gst_support.h"
#include "capture/newest_frame.h"
#include "imaging/jpeg_writer.h"
#include "test_main.h"

class TPlantedLeak : public QObject {
  Q_OBJECT

 private slots:
  void FrameKeptAndShown() {
    EnsureGstreamer();
    QImage picture(32, 24, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    const QByteArray jpeg = EncodeJpeg(picture, PhotoJpegQuality);
    GstBuffer* buffer = gst_buffer_new_memdup(jpeg.constData(), size_t(jpeg.size()));
    TCapsRef caps(gst_caps_from_string("image/jpeg, width=32, height=24"));
    GstSample* sample = gst_sample_new(buffer, caps.get(), nullptr, nullptr);
    gst_buffer_unref(buffer);
    if (qEnvironmentVariable("PELMORA_PLANT_LEAK") == "1") gst_sample_ref(sample);

    TNewestFrame frames;
    frames.Keep(sample);
    const std::optional<QImage> shown = frames.Picture();
    QVERIFY(shown);
    QCOMPARE(shown->size(), picture.size());
  }
};

PELMORA_TEST_MAIN(TPlantedLeak)
#include "planted_leak.moc"
