// The recent photos beside the preview: below the place where the last photo's thumbnail ends its
// slide, as many thumbnails of the photo folder's newest photos, strips and clips as the strip
// has room for, newest first. A clip shows a frame of it (or a plain clip's picture) with a play
// mark. A click on one opens it; each takes the focus (Tab, the arrow keys), and then Enter opens
// it, Delete moves it to the trash, Ctrl+C copies it, and the menu key, Shift+F10 or a right
// click offers the same and showing it in its folder. The thumbnails are read off the window's
// thread and show as they come; a file that has none (empty, cut short, no picture, too large to
// reduce) shows a mark, and its tooltip says why.
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

#include "booth/recent_photos.h"

class QKeyEvent;
class QPoint;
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
  // Opens the menu of the file at Index, at its thumbnail's middle.
  void ShowMenu(int Index);

 signals:
  // The user asked to open the file Path (a click, Enter, the menu).
  void Opened(const QString& Path);
  void ShowInFolderAsked(const QString& Path);
  void TrashAsked(const QString& Path);
  void CopyAsked(const QString& Path);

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
  // The index of the thumbnail Watched among those shown, or -1.
  int IndexOf(const QObject* Watched) const;
  // What a key on the thumbnail at Index does; false when it is not one of the list's.
  bool Key(int Index, const QKeyEvent& Key);
  void ShowMenu(int Index, const QPoint& Global);
  // The focus frame follows the thumbnail that has the focus.
  void PlaceFocusFrame();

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
  // What a photo without a thumbnail shows, and a clip without a frame.
  QImage fMark;
  QImage fClipMark;
  QWidget* fFocusFrame;
  // The place whose file went to the trash keeps the focus for the one that follows it.
  int fFocusAfterFill = -1;
};
