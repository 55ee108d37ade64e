// The face detector: a trained Haar cascade and the search for faces in a picture. This folder is
// everything the detector shows its users.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pelmora/cascade_model.h"
#include "pelmora/haar_error.h"

class TWindowScan;

// A picture of 24-bit pixels, bytes blue, green, red, rows top-down, Stride bytes apart.
struct TImageView {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Stride = 0;
  const uint8_t* Bits = nullptr;
};

// Right and Bottom are exclusive.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// One detection window in pixels of the searched picture.
struct THaarRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  friend bool operator==(const THaarRect&, const THaarRect&) = default;
};

// Where the windows of one scale lie.
enum class TWindowPlacement {
  // A whole number of steps from the top left corner, as the frame processing's search has
  // them: a strip at the right or bottom edge narrower than a step can be passed over.
  Steps,
  // The same, and one more window at the end of every row and column, flush with the right and
  // bottom edges, so that a face against an edge is looked at whatever the steps.
  FlushEdges,
};

class THaar {
 public:
  // Reads the cascade file; throws THaarError (naming the file and the fault) when it cannot be
  // read or is malformed, so that no partially loaded detector exists.
  explicit THaar(const std::string& FileName);
  // A detector over a model built in memory; its ranges are checked as a loaded file's are. Unlike
  // a file, a model without stages is taken: every window is then a hit.
  explicit THaar(TCascadeModel Model);
  virtual ~THaar();

  THaar(const THaar&) = delete;
  THaar& operator=(const THaar&) = delete;

  // Finds faces in Img; r is emptied on entry and receives one rectangle per face, in pixels of
  // Img, its windows placed as Placement says. Out-of-range arguments are clamped. Windows are
  // evaluated on the detector's own worker threads; the call returns when all are done. One call at
  // a time per detector. Throws std::invalid_argument for a picture with a negative size, without
  // pixel bytes or with a stride shorter than a row, and std::length_error for one of more than
  // 2^32 - 1 pixels.
  void Cascade(const TImageView& Img, std::vector<TRect>& r, double ScaleFactor, double MinScale,
               double WindowMoveRate, TWindowPlacement Placement = TWindowPlacement::Steps);

  // Threads that evaluate windows, the calling thread included, from 1 to 256; by default one per
  // logical processor. The threads are kept from one call to the next.
  void SetThreadCount(int32_t Threads);
  // How many rows of one column the scan starts together; by default (25 x processors +
  // max(2, processors div 4)) div 4. It changes no result, except that a limit of 0 (or below)
  // evaluates no window at all.
  void SetBatchLimit(int32_t Limit) { fBatchLimit = Limit; }

  const std::vector<TStage>& Stages() const { return fModel.Stages; }
  const std::vector<TFeature>& Features() const { return fModel.Features; }
  int32_t FeaturesW() const { return fModel.FeaturesW; }
  int32_t FeaturesH() const { return fModel.FeaturesH; }
  // The raw hits of the last Cascade call, in the order the grouping saw them.
  const std::vector<THaarRect>& LastHits() const { return fHitRects; }

 private:
  TCascadeModel fModel;
  std::vector<THaarRect> fHitRects;
  std::unique_ptr<TWindowScan> fScan;  // reads fModel, so it is made after it
  int32_t fBatchLimit = 0;
};
