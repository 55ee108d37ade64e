// One picture through the detector, as pelmora-detect reports it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "detect_options.h"
#include "pelmora/haar.h"

struct TPictureResult {
  int Width = 0;
  int Height = 0;
  std::vector<TRect> Faces;     // in the picture's own pixels
  std::vector<THaarRect> Hits;  // the raw hits in the order the grouping saw them (raw mode only)
  double MedianMillis = -1.0;   // of one Cascade call, when the search was repeated
  std::string NotSearched;      // why the picture was not searched; empty when it was
  std::string Damage;  // what was wrong with a picture damaged after its header (cut short,
                       // corrupt data), whose decodable part was searched; empty when whole
};

// Reads the picture (PNG, JPEG, PPM, PGM; see TPictureReader) and searches it: as given with
// Options.Raw, otherwise through the reduced work copy of the frame processing with the faces
// scaled back. A picture too narrow for its reduced copy to be searched (see MaxWorkHeight) is
// neither decoded nor searched and says so in NotSearched. Throws std::runtime_error naming File
// and the reason when the picture cannot be read (no regular file, over the picture limit, no
// picture). With Whole the picture is read whole and searched by it instead. A picture damaged
// after its header is searched as far as it could be decoded, the rest
// white (the reduced copy) or black (raw), and says what was wrong in Damage.
// A search of the whole picture in place of the frame processing's (the careful search, where
// the tool is built with the picture code): the picture's pixels in, the faces in its pixels out.
using TWholeSearch = std::function<std::vector<TRect>(const TImageView& Picture)>;

TPictureResult DetectInPicture(const std::string& File, THaar& Haar, const TDetectOptions& Options,
                               const TWholeSearch& Whole = nullptr);

// One line of JSON: image, width, height, faces, then hits (raw mode), ms (repeated) and
// "searched": false for a picture that was not searched.
std::string PictureJson(const std::string& File, const TPictureResult& Result,
                        const TDetectOptions& Options);
