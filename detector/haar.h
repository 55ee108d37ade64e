// The face detector: a trained Haar cascade and the search for faces in a picture.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "scan_plan.h"

class TWindowScan;

// One weighted rectangle of a Haar feature, in pixels of the cascade's base window.
struct TFeatureRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  double Weight = 0.0;
};

struct TFeature {
  std::vector<TFeatureRect> Rects;
};

// A decision tree of one or two nodes. A branch value of 0 or below names a leaf by its absolute
// value; in node 1 a value above 0 leads to node 2, whose branches always name leaves.
struct TWeakClassifier {
  int32_t LeftId = 0;
  int32_t RightId = 0;
  int32_t Idx = 0;
  double Threshold = 0.0;
  int32_t LeftId2 = 0;
  int32_t RightId2 = 0;
  int32_t Idx2 = 0;
  double Threshold2 = 0.0;
  double Leaf[3] = {0.0, 0.0, 0.0};
};

struct TStage {
  int32_t StageCount = 0;  // as declared in the file; always equals WC.size()
  double Threshold = 0.0;
  std::vector<TWeakClassifier> WC;
};

// One detection window in pixels of the searched picture.
struct THaarRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const THaarRect&, const THaarRect&) = default;
};

// The raw hits of the last detection, in scan order. The search collects each worker's hits apart
// and fills Rects on the calling thread once every window is done; any other writer holds Lock.
struct THitRects {
  std::vector<THaarRect> Rects;
  std::mutex Lock;
};

// Right and Bottom are exclusive.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A picture of 24-bit pixels, bytes blue, green, red, rows top-down, Stride bytes apart.
struct TImageView {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Stride = 0;
  const uint8_t* Bits = nullptr;
};

// The whole cascade as read from a file; fixed once loaded.
struct TCascadeModel {
  std::vector<TStage> Stages;
  std::vector<TFeature> Features;
  int32_t FeaturesW = 0;
  int32_t FeaturesH = 0;
};

class THaar {
 public:
  // Reads the cascade file; throws std::runtime_error (naming the file and the fault) when it
  // cannot be read or is malformed, so that no partially loaded detector exists.
  explicit THaar(const std::string& FileName);
  // A detector over a model built in memory; its ranges are checked as a loaded file's are. Unlike
  // a file, a model without stages is taken: every window is then a hit.
  explicit THaar(TCascadeModel Model);
  virtual ~THaar();

  THaar(const THaar&) = delete;
  THaar& operator=(const THaar&) = delete;

  // Finds faces in Img; r is emptied on entry and receives one rectangle per face, in pixels of
  // Img. Out-of-range arguments are clamped. Windows are evaluated on the detector's own worker
  // threads; the call returns when all are done. One call at a time per detector.
  void Cascade(const TImageView& Img, std::vector<TRect>& r, double ScaleFactor, double MinScale,
               double WindowMoveRate);

  // Threads that evaluate windows, the calling thread included, from 1 to 256; by default one per
  // logical processor. The threads are kept from one call to the next.
  void SetThreadCount(int32_t Threads);
  int32_t ThreadCount() const;
  // How many rows of one column form a batch; by default BatchLimitFor(LogicalProcessors()).
  // It changes no result, except that a limit of 0 evaluates no window at all.
  void SetBatchLimit(int32_t Limit) { fBatchLimit = Limit; }
  int32_t BatchLimit() const { return fBatchLimit; }

  const std::vector<TStage>& Stages() const { return fStages; }
  const std::vector<TFeature>& Features() const { return fFeatures; }
  int32_t FeaturesW() const { return fFeaturesW; }
  int32_t FeaturesH() const { return fFeaturesH; }
  // The raw hits of the last Cascade call, in the order the grouping saw them.
  const std::vector<THaarRect>& LastHits() const { return fHitRects->Rects; }

 private:
  // Takes over a checked model and creates the empty hit container.
  void Adopt(TCascadeModel&& Model);
  static bool RectsSimilar(const THaarRect& A, const THaarRect& B);
  static void GroupHits(const THitRects& Hits, std::vector<THaarRect>& Groups);

  std::vector<TStage> fStages;
  std::vector<TFeature> fFeatures;
  int32_t fFeaturesW = 0;
  int32_t fFeaturesH = 0;
  std::unique_ptr<THitRects> fHitRects;
  std::unique_ptr<TWindowScan> fScan;  // created by the first Cascade call
  int32_t fBatchLimit = BatchLimitFor(LogicalProcessors());
};
