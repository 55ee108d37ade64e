// What the booth does, without widgets: each camera frame becomes the picture shown (the faces
// searched on a reduced copy, the chosen stamp drawn around each face), and that picture is what
// the shutter saves. The window, the tick benchmark and the tests all go through this class.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "imaging/picture_effects.h"
#include "imaging/stamp_set.h"
#include "pelmora/haar.h"

class THaar;
class TCarefulSearch;

class TBooth {
 public:
  TBooth();
  ~TBooth();
  TBooth(const TBooth&) = delete;
  TBooth& operator=(const TBooth&) = delete;

  // The face detector; without one the frames are shown plain.
  void SetDetector(std::unique_ptr<THaar> Haar);
  const THaar* Detector() const { return fHaar.get(); }

  // Lists the stamps of the shipped folder DataFolder/stamps, then those of UserStamps (read once
  // when it is the shipped folder). Returns the messages of the files left out; AnyFolder tells
  // whether either folder exists.
  struct TStampListing {
    bool AnyFolder = false;
    QStringList Errors;
  };
  TStampListing LoadStamps(const QString& DataFolder, const QString& UserStamps);
  const std::vector<TStamp>& Stamps() const { return fStampList; }

  // Makes the picture shown from Frame: faces are searched on every frame, stamp or not, and
  // stamp number Stamp of Stamps() (none when negative) is drawn around each, later faces over
  // earlier ones. A stamp that cannot be read throws the first time (the picture shown stays as
  // it was) and then draws nothing. Returns the new picture shown.
  const QImage& ShowFrame(QImage Frame, int Stamp);

  // Mirrors every frame left to right before anything else is done with it, so that the faces
  // are searched, the stamps drawn and the photo saved on the picture the user sees.
  void SetMirror(bool On) { fMirror = On; }
  // Drops the faces built from fewer than N raw hits of the detector; 0 or 1 keeps every face.
  void SetMinNeighbours(int N) { fMinNeighbours = N; }
  // The careful search (imaging/careful_search.h) in place of the usual one, when On and it has
  // been given; the hit filter above then does not apply.
  void SetCarefulSearch(std::unique_ptr<TCarefulSearch> Search);
  void SetCareful(bool On) { fCarefulOn = On; }
  bool Careful() const { return fCarefulOn && fCareful; }
  // The effect made on every picture shown, before the stamps are drawn over it; the faces are
  // still searched on the frame as it came (a negative has no faces a cascade knows).
  void SetEffect(TPictureEffect Effect) { fEffect = Effect; }
  // Threads of the face search: by default one per logical processor, so that a tick's search
  // ends soon; a search apart from the shown frames is cheaper on one. 0 restores the default.
  void SetSearchThreads(int Threads);

  // The steps of ShowFrame one by one, for a preview that searches faces apart from showing
  // frames. Prepare turns a camera frame into the frame the booth works on (mirrored when asked).
  QImage Prepare(QImage Frame) const;
  // A search of Prepared with the detector and the settings of now, to run on any thread; it
  // waits for a search of this booth that runs elsewhere (the detector runs one at a time), and
  // finds nothing without a detector.
  std::function<std::vector<TRect>()> FaceSearch(QImage Prepared);
  // Draws stamp number Stamp around each of Faces over Prepared and makes it the picture shown,
  // as ShowFrame does.
  const QImage& ShowWithFaces(QImage Prepared, const std::vector<TRect>& Faces, int Stamp);
  // The faces of the picture shown, in its pixels, stamped or not: a burst's strip centres each
  // photo's crop on them.
  const std::vector<TRect>& ShownFaces() const { return fShownFaces; }

  // Lets the stamps and the detector go, at the window's end.
  void Clear();

 private:
  // Makes Frame's pixels its own before a stamp is drawn on them.
  void OwnPixels(QImage& Frame);
  // Makes the effect on Frame, on pixels of the booth's own.
  void MakeEffect(QImage& Frame);

  std::unique_ptr<THaar> fHaar;
  // Held by every search and every change of the detector's settings: two searches never run
  // on the detector at once, whoever starts them, and the detector is never let go under one.
  std::shared_ptr<std::mutex> fDetectorInUse =
      std::make_shared<std::mutex>();  // shared with searches
  std::vector<TStamp> fStampList;
  // The decoded picture of the stamp drawn last; stamps are decoded when first drawn.
  TStampPictures fStampPictures;
  QImage fShownPicture;
  std::vector<TRect> fShownFaces;
  // Whether the picture shown is the booth's own copy (stamps were drawn on it).
  bool fShownIsCopy = false;
  // The picture shown before the last one, whose memory the next stamped frame reuses.
  QImage fSpare;
  bool fMirror = false;
  int fMinNeighbours = 0;
  // Used under fDetectorInUse, as the detector is.
  std::unique_ptr<TCarefulSearch> fCareful;
  bool fCarefulOn = false;
  TPictureEffect fEffect = TPictureEffect::None;
};
