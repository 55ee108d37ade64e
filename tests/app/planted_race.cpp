// A check of the thread checks: a test pattern streams through the capture layer's frame pipeline
// as a camera's frames do, and the test's thread waits for frames. With PELMORA_PLANT_RACE=1 the
// streaming thread also counts its buffers in a plain integer that the test's thread reads
// without a lock: ThreadSanitizer must report that race, though the thread was started inside
// GStreamer, which is not built for it.
#include <gst/gst.h>

#include <atomic>

#include "capture/capture_messages.h"
#include "capture/frame_pipeline.h"
#include "capture/gst_support.h"
#include "test_main.h"

namespace {

struct TCounts {
  int Plain = 0;
  std::atomic<int> Atomic{0};
  bool Plant = false;
};

GstPadProbeReturn CountBuffer(GstPad*, GstPadProbeInfo*, gpointer Data) {
  auto* counts = static_cast<TCounts*>(Data);
  if (counts->Plant)
    ++counts->Plain;
  else
    ++counts->Atomic;
  return GST_PAD_PROBE_OK;
}

}  // namespace

class TPlantedRace : public QObject {
  Q_OBJECT

 private slots:
  void FramesCountedOnBothThreads() {
    EnsureGstreamer();
    TCounts counts;
    counts.Plant = qEnvironmentVariable("PELMORA_PLANT_RACE") == "1";
    GstElement* source = MakeElement("videotestsrc", "gstreamer1.0-plugins-base");
    g_object_set(source, "is-live", TRUE, nullptr);
    TGstRef<GstPad> pad(gst_element_get_static_pad(source, "src"));
    gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_BUFFER, &CountBuffer, &counts, nullptr);
    TCapsRef format(gst_caps_from_string("video/x-raw, format=BGR, width=64, height=48"));
    TPipelineEvents events;
    events.Failed = [](const TCaptureFault& Reason) { QFAIL(qPrintable(CaptureMessage(Reason))); };
    TFramePipeline pipeline(source, format.release(), false, true, std::move(events));

    pipeline.Play();
    QTRY_VERIFY_WITH_TIMEOUT(pipeline.FramesArrived() >= 3, 10000);
    // Read over and over while buffers keep coming, with no lock between the two threads.
    QTRY_VERIFY_WITH_TIMEOUT((counts.Plant ? counts.Plain : counts.Atomic.load()) >= 10, 10000);
    QVERIFY(pipeline.NewestFrame().has_value());
    pipeline.Stop();
  }
};

PELMORA_TEST_MAIN(TPlantedRace)
#include "planted_race.moc"
