// The newest frame a stream delivered, kept as it came (motion-JPEG bytes or a raw picture) and
// turned into a 24-bit BGR picture only when the window asks for it: a camera sends many more
// frames than the three a second the window shows, and those cost nothing beyond being kept.
#pragma once

#include <gst/gst.h>
#include <gst/video/video.h>

#include <QImage>

#include <atomic>
#include <mutex>
#include <optional>

#include "capture/gst_support.h"

class TNewestFrame {
 public:
  TNewestFrame() = default;
  ~TNewestFrame();
  TNewestFrame(const TNewestFrame&) = delete;
  TNewestFrame& operator=(const TNewestFrame&) = delete;

  // Any thread: the stream's sample replaces the one kept; the frame's reference passes here.
  void Keep(GstSample* Sample);
  // Any thread: frames kept since the last Clear.
  unsigned Count() const { return fArrived.load(); }
  // Forgets the kept frame.
  void Clear();

  // The kept frame as Format_BGR888, or none before the first. Converted once per new frame;
  // throws with the decoder's reason when the frame cannot be converted.
  std::optional<QImage> Picture();

 private:
  // Into's memory is reused when it fits and nothing else shares it.
  void Convert(GstSample* Sample, QImage& Into);
  void ConvertRaw(GstCaps* Caps, GstBuffer* Buffer, QImage& Into);

  mutable std::mutex fLock;
  TSampleRef fNewest;
  std::atomic<unsigned> fArrived{0};

  // Window thread only: the frame converted last, and the converter kept for the next frames of
  // the same format.
  TSampleRef fConvertedSample;
  QImage fConverted;
  GstVideoConverter* fConverter = nullptr;
  GstVideoInfo fConverterInput{};
};
