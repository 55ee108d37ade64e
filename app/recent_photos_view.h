// The recent photos beside the preview: below the place where the last photo's thumbnail ends its
// slide, as many thumbnails of the photo folder's newest photos as the strip has room for, newest
// first. A click on one opens it. The thumbnails are read off the window's thread and show as they
// come; a photo that has none (empty, cut short, no picture, too large to reduce) shows a mark,
// and its tooltip says why.
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

#include "booth/recent_photos.h"

class QWidget;
class TImage;

class TRecentPhotosView : public QObject {
  Q_OBJECT

 public:
  // The thumbnails go into Strip, Side pixels square, one below the other from Top down, under
  // the widget Above (the sliding thumbnail, which passes over them). Before the first photo of
  // the run has slid up, the place where it would end is free, and the newest photo is there.
  TRecentPhotosView(QWidget* Strip, int Top, int Side, QWidget* Above);

  // Shows the newest photos of Folder, leaving out the file named Except (the one the slide
  // shows). Only the names are read here; the photos not shown before are decoded off the
  // window's thread, and their places stay empty until they come.
  void Show(const QString& Folder, const QString& Except = {});
  // The photos shown, top first, as paths.
  const QStringList& Paths() const { return fPaths; }

 signals:
  // The thumbnail of the photo Path was clicked.
  void Opened(const QString& Path);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Where the first thumbnail goes: below the slide's end once it shows a photo, else at the top.
  int Top() const;
  // How many thumbnails the strip has room for at its height now.
  int Room() const;
  void Fill();
  // Puts the thumbnail of Path into its place, when it is still shown.
  void Show(const QString& Path, const TThumbnail& Thumbnail);
  // The place of the photo at Index shows Thumbnail, or the mark and why.
  void ShowIn(size_t Index, const TThumbnail& Thumbnail);

  QWidget* fStrip;
  int fTop;
  int fSide;
  QPointer<QWidget> fAbove;
  QString fFolder;
  QString fExcept;
  int fFilledRoom = -1;
  std::vector<TImage*> fImages;
  QStringList fPaths;
  // The thumbnails shown, by path, so that a refresh decodes only new photos.
  QHash<QString, TThumbnail> fDecoded;
  TThumbnailReader* fReader;
  // What a photo without a thumbnail shows.
  QImage fMark;
};
