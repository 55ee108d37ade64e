// The recent photos beside the preview: below the place where the last photo's thumbnail ends its
// slide, as many thumbnails of the photo folder's newest photos as the strip has room for, newest
// first. A click on one opens it.
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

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
  // shows). Only the names are read, and only the photos not shown before are decoded.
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
  QHash<QString, QImage> fDecoded;
};
