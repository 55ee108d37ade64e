// The careful face search, beside the frame processing's own: it also looks closer (a wider copy
// and smaller windows, so that faces of groups and people further from the camera are found) with
// a more permissive cascade, and then keeps only the faces that a second, differently trained
// cascade also sees, so that patterns in the background lose their stamps; a face of the usual
// search that many of the cascade's windows hit stands on its own. A large look goes over the
// usual copy again with windows closer together, for large faces between the usual steps, and
// every look's windows reach the frame's right and bottom edges. The frame processing's search
// (face_search.h) is not changed by it and stays the default.
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pelmora/haar.h"

// How the careful search looks. The defaults are the ones the program uses; the benchmark
// (pelmora_careful_bench) tries others.
struct TCarefulSettings {
  bool Usual = true;                 // whether the frame processing's search runs too
  int32_t Width = 400;               // the close look's work copy width
  double ScaleFactor = 1.2;          // its window growth from one scale to the next
  double MinScale = 1.5;             // its first scale: 36-pixel windows of a 24-pixel cascade
  double WindowMoveRate = 0.1;       // its step between windows as a part of their size
  int32_t DroppedStages = 3;         // the last stages of the cascade it leaves out
  bool Confirm = true;               // whether the second cascade must see each face
  double ConfirmScaleFactor = 1.15;  // the second cascade's window growth
  double ConfirmMoveRate = 0.08;     // and its step
  // A face of the usual search merged from at least this many of the cascade's hits (as the
  // peer's three neighbours) is kept without the second cascade; 0: every face needs it.
  int32_t OwnSupport = 3;
  // Where the windows of both looks and of the second cascade lie: flush with the right and
  // bottom edges too, so that a face against the frame's edge is looked at.
  TWindowPlacement Placement = TWindowPlacement::FlushEdges;
  // The large look: the usual copy and cascade again, its windows from this scale on and closer
  // together, for large faces that the usual steps pass over (0: none). Its faces need the
  // second cascade.
  double LargeMinScale = 3.0;
  double LargeMoveRate = 0.07;
};

// The second cascade's file name, beside the first one.
inline constexpr const char* ConfirmCascadeName = "haarcascade_frontalface_alt2.xml";

class TCarefulSearch {
 public:
  // The close look's cascade is Haar's without its last stages; ConfirmFile is read (THaarError
  // when it cannot be).
  TCarefulSearch(const THaar& Haar, const std::string& ConfirmFile,
                 const TCarefulSettings& Settings = {});
  ~TCarefulSearch();
  TCarefulSearch(const TCarefulSearch&) = delete;
  TCarefulSearch& operator=(const TCarefulSearch&) = delete;

  // Searches Frame with Haar at the frame processing's settings, with the large look and with
  // the close look, keeps the faces the second cascade confirms and those of the usual search
  // with OwnSupport hits or more, a face found by two looks once (the later one is left out when
  // either holds the other's centre), and returns them in frame pixels: first those of the usual
  // search in its order, then the large look's, then the close look's. One call at a time, and
  // none while Haar searches elsewhere. A frame without pixels, or too narrow to be searched, has
  // no faces.
  std::vector<TRect> Find(const QImage& Frame, THaar& Haar);

  // Threads of the close look and the confirmation, as THaar::SetThreadCount.
  void SetThreadCount(int32_t Threads);

 private:
  TCarefulSettings fSettings;
  std::unique_ptr<THaar> fClose;
  // The large look's own copy of the usual cascade: a detector keeps the cascade prepared for
  // the last call's scales, which differ from the usual search's.
  std::unique_ptr<THaar> fLarge;
  std::unique_ptr<THaar> fConfirm;
};

// Whether Seen and Face show the same face: they overlap by at least half of the larger one's
// area (so neither is more than twice the other, nor far off it).
bool SameFace(const TRect& Seen, const TRect& Face);
