#include "booth/booth.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <thread>

#include "imaging/face_search.h"
#include "imaging/stamp_drawing.h"
#include "pelmora/haar.h"

TBooth::TBooth() = default;
TBooth::~TBooth() = default;

void TBooth::SetDetector(std::unique_ptr<THaar> Detector) { fHaar = std::move(Detector); }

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
  const std::vector<TRect> faces =
      fHaar ? FindFacesInFrame(prepared, *fHaar, fMinNeighbours) : std::vector<TRect>();
  return ShowWithFaces(std::move(prepared), faces, Stamp);
}

void TBooth::SetSearchThreads(int Threads) {
  if (!fHaar) return;
  const int processors = static_cast<int>(std::thread::hardware_concurrency());
  fHaar->SetThreadCount(Threads > 0 ? Threads : std::max(1, processors));
}

QImage TBooth::Prepare(QImage Frame) const { return fMirror ? Frame.mirrored(true, false) : Frame; }

std::function<std::vector<TRect>()> TBooth::FaceSearch(QImage Prepared) {
  if (!fHaar) return [] { return std::vector<TRect>(); };
  return [haar = fHaar.get(), frame = std::move(Prepared), n = fMinNeighbours] {
    return FindFacesInFrame(frame, *haar, n);
  };
}

const QImage& TBooth::ShowWithFaces(QImage Prepared, const std::vector<TRect>& Faces, int Stamp) {
  if (Stamp >= 0) {
    for (const TRect& face : Faces) {
      if (const TStampPicture* picture =
              fStampPictures.For(fStampList.at(static_cast<size_t>(Stamp))))
        DrawStamp(Prepared, *picture, StampRectAround(face));
    }
  }
  fShownPicture = std::move(Prepared);
  return fShownPicture;
}

void TBooth::Clear() {
  fHaar.reset();
  fStampList.clear();
  fStampPictures = TStampPictures();
  fShownPicture = QImage();
}
