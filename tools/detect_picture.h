// One picture through the detector, as pelmora-detect reports it.
#pragma once

#include <string>
#include <vector>

#include "detect_options.h"
#include "pelmora/haar.h"

class TCarefulSearch;

struct TPictureResult {
  int Width = 0;
  int Height = 0;
  std::vector<TRect> Faces;     // in the picture's own pixels
  std::vector<THaarRect> Hits;  // the raw hits in the order the grouping saw them (raw mode only)
  double MedianMillis = -1.0;   // of one Cascade call, when the search was repeated
  std::string NotSearched;      // why the picture was not searched; empty when it was
};

// Reads the picture (PNG, JPEG, PPM, PGM and whatever else the image library reads; see
// TPictureFile) and searches it: as given with Options.Raw, otherwise through the reduced work
// copy of the frame processing with the faces scaled back. A picture too narrow for its reduced
// copy to be searched (see MaxWorkHeight) is neither decoded nor searched and says so in
// NotSearched. Throws std::runtime_error naming File and the reason when the picture cannot be
// read (no regular file, over the picture limit, no picture). With Options.Careful the picture is
// read whole and searched by Careful, which must then be given.
TPictureResult DetectInPicture(const std::string& File, THaar& Haar, const TDetectOptions& Options,
                               TCarefulSearch* Careful = nullptr);

// One line of JSON: image, width, height, faces, then hits (raw mode), ms (repeated) and
// "searched": false for a picture that was not searched.
std::string PictureJson(const std::string& File, const TPictureResult& Result,
                        const TDetectOptions& Options);
