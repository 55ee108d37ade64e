#include "booth/booth.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>

#include "imaging/careful_search.h"
#include "imaging/face_search.h"
#include "imaging/picture_effects.h"
#include "imaging/row_bands.h"
#include "imaging/stamp_drawing.h"
#include "pelmora/haar.h"

namespace {

// Below this many rows per thread, handing rows to other threads costs more than it saves.
constexpr int MinRowsPerThread = 256;

}  // namespace

TBooth::TBooth() = default;
TBooth::~TBooth() = default;

void TBooth::SetDetector(std::unique_ptr<THaar> Detector) {
  // A search on the worker may still hold the old detector.
  const std::lock_guard lock(*fDetectorInUse);
  fHaar = std::move(Detector);
}

void TBooth::SetCarefulSearch(std::unique_ptr<TCarefulSearch> Search) {
  const std::lock_guard lock(*fDetectorInUse);
  fCareful = std::move(Search);
}

TBooth::TStampListing TBooth::LoadStamps(const QString& DataFolder, const QString& UserStamps) {
  // The user's stamps follow the shipped ones; a user folder that is the shipped one (a data
  // home set to the program's data) is read once.
  QStringList folders{QDir(DataFolder).filePath(QStringLiteral("stamps"))};
  if (!UserStamps.isEmpty() &&
      QFileInfo(UserStamps).canonicalFilePath() != QFileInfo(folders[0]).canonicalFilePath())
    folders.append(UserStamps);

  TStampListing listing;
  for (const QString& folder : folders) {
    if (!QFileInfo(folder).isDir()) continue;
    listing.AnyFolder = true;
    TStampSet loaded = LoadStampSet(folder);
    for (TStamp& one : loaded.Stamps) fStampList.push_back(std::move(one));
    listing.Errors += loaded.Errors;
  }
  return listing;
}

const QImage& TBooth::ShowFrame(QImage Frame, int Stamp) {
  QImage prepared = Prepare(std::move(Frame));
  // Without a detector the frames show plain.
  const std::vector<TRect> faces = FaceSearch(prepared)();
  return ShowWithFaces(std::move(prepared), faces, Stamp);
}

void TBooth::SetSearchThreads(int Threads) {
  if (!fHaar) return;
  const std::lock_guard lock(*fDetectorInUse);
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  fHaar->SetThreadCount(Threads > 0 ? Threads : std::max(1, processors));
  if (fCareful) fCareful->SetThreadCount(Threads > 0 ? Threads : std::max(1, processors));
}

QImage TBooth::Prepare(QImage Frame) const { return fMirror ? Frame.mirrored(true, false) : Frame; }

std::function<std::vector<TRect>()> TBooth::FaceSearch(QImage Prepared) {
  if (!fHaar) return [] { return std::vector<TRect>(); };
  return [haar = fHaar.get(), careful = Careful() ? fCareful.get() : nullptr,
          inUse = fDetectorInUse, frame = std::move(Prepared), n = fMinNeighbours] {
    const std::lock_guard lock(*inUse);
    return careful ? careful->Find(frame, *haar) : FindFacesInFrame(frame, *haar, n);
  };
}

const QImage& TBooth::ShowWithFaces(QImage Prepared, const std::vector<TRect>& Faces, int Stamp) {
  bool drawnOn = false;
  if (fEffect != TPictureEffect::None) {
    MakeEffect(Prepared);
    drawnOn = true;
  }
  if (Stamp >= 0) {
    for (const TRect& face : Faces) {
      if (const TStampPicture* picture =
              fStampPictures.For(fStampList.at(static_cast<size_t>(Stamp)))) {
        OwnPixels(Prepared);
        DrawStamp(Prepared, *picture, StampRectAround(face));
        drawnOn = true;
      }
    }
  }
  // The picture shown until now is kept for its memory, since by the next frame the preview has
  // let go of it; but only a copy drawn on: a plain picture is the camera's frame, whose memory
  // the camera reuses once nobody else holds it.
  fSpare = fShownIsCopy ? std::move(fShownPicture) : QImage();
  fShownPicture = std::move(Prepared);
  fShownFaces = Faces;
  fShownIsCopy = drawnOn;
  return fShownPicture;
}

void TBooth::OwnPixels(QImage& Frame) {
  if (Frame.isDetached()) return;
  // The camera keeps the frame it handed over, so the stamps go on a copy; made in the spare
  // picture's memory when it fits, instead of in fresh pages from the system (a 4K frame is
  // 25 MB, and the system clears every fresh page).
  if (fSpare.size() == Frame.size() && fSpare.format() == Frame.format() &&
      fSpare.bytesPerLine() == Frame.bytesPerLine() && fSpare.isDetached()) {
    uchar* const target = fSpare.bits();
    const uchar* const source = Frame.constBits();
    const qsizetype stride = Frame.bytesPerLine();
    // A 4K frame is copied faster by two processors than by one.
    ForEachRowBand(Frame.height(), MinRowsPerThread, [&](int First, int End) {
      std::memcpy(target + First * stride, source + First * stride,
                  static_cast<size_t>((End - First) * stride));
    });
    Frame = std::exchange(fSpare, QImage());
  } else {
    Frame.detach();
  }
}

void TBooth::MakeEffect(QImage& Frame) {
  if (Frame.isDetached()) {
    ApplyPictureEffect(fEffect, Frame, Frame);
    return;
  }
  // The camera keeps its frame: the effect is written from it straight into the spare picture's
  // memory (or fresh memory), one pass over the pixels instead of a copy and then the effect.
  QImage target;
  if (fSpare.size() == Frame.size() && fSpare.format() == Frame.format() && fSpare.isDetached())
    target = std::exchange(fSpare, QImage());
  else
    target = QImage(Frame.size(), Frame.format());
  ApplyPictureEffect(fEffect, Frame, target);
  Frame = std::move(target);
}

void TBooth::Clear() {
  {
    // A search still running elsewhere ends before its detector goes.
    const std::lock_guard lock(*fDetectorInUse);
    fCareful.reset();
    fHaar.reset();
  }
  fStampList.clear();
  fStampPictures = TStampPictures();
  fShownPicture = QImage();
  fSpare = QImage();
}
