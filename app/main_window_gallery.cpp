// The recent list's files beyond opening them: shown in their folder, copied, and moved to the
// desktop's trash with a way back, the status bar offering to undo the move for a while (its link,
// or Ctrl+Z). A failure is said in the status bar; the file stays where it was.
#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include "booth/recent_photos.h"
#include "main_window.h"
#include "recent_photos_view.h"
#include "ui_main_window.h"
#include "widgets/status_bar.h"
#include "window_messages.h"

namespace {

// How long the status bar offers to undo a move to the trash.
constexpr int UndoOfferMilliseconds = 10000;
// The largest photo put on the clipboard as a picture too (else as its file alone): 50 megapixels.
constexpr qint64 LargestCopiedPicture = 50'000'000;
// The desktop's file manager, asked to show a file selected in its folder, and how long it may
// take to answer.
const QString FileManager = QStringLiteral("org.freedesktop.FileManager1");
constexpr int FileManagerWait = 5000;

QString NameOf(const QString& Path) { return QFileInfo(Path).fileName(); }

}  // namespace

void TF_Pelmora::SetUpGallery() {
  connect(RecentPhotosView, &TRecentPhotosView::ShowInFolderAsked, this, &TF_Pelmora::ShowInFolder);
  connect(RecentPhotosView, &TRecentPhotosView::TrashAsked, this, &TF_Pelmora::Trash);
  connect(RecentPhotosView, &TRecentPhotosView::CopyAsked, this, &TF_Pelmora::Copy);
  // A clip saved goes to the list's top as a photo does.
  connect(booth.get(), &TBoothCore::ClipSaved, this, [this] { ShowRecentPhotos(); });

  l_Undo = new QLabel(ui->StatusBar1);
  l_Undo->setObjectName(QStringLiteral("l_Undo"));
  l_Undo->setTextFormat(Qt::RichText);
  l_Undo->setText(
      QStringLiteral("<a href=\"undo\">%1</a>").arg(WindowText::UndoTrash().toHtmlEscaped()));
  l_Undo->setContentsMargins(0, 0, 6, 0);
  connect(l_Undo, &QLabel::linkActivated, this, &TF_Pelmora::Undo);
  ui->StatusBar1->addPermanentWidget(l_Undo);
  l_Undo->hide();
  UndoKey = new QShortcut(QKeySequence::Undo, this);
  UndoKey->setEnabled(false);
  connect(UndoKey, &QShortcut::activated, this, &TF_Pelmora::Undo);
  UndoTimer = new QTimer(this);
  UndoTimer->setSingleShot(true);
  UndoTimer->setInterval(UndoOfferMilliseconds);
  connect(UndoTimer, &QTimer::timeout, this, [this] { OfferUndo(false); });
}

void TF_Pelmora::OfferUndo(bool On) {
  l_Undo->setVisible(On);
  UndoKey->setEnabled(On);
  if (On)
    UndoTimer->start();
  else
    UndoTimer->stop();
}

void TF_Pelmora::Trash(const QString& Path) {
  const TTrashResult result = MoveToTrash(Path);
  if (result.Why != TTrashResult::TWhy::Done) {
    ShowStatus(result.Why == TTrashResult::TWhy::NoTrash
                   ? WindowText::NoTrash(NameOf(Path), result.Reason)
                   : WindowText::TrashFailed(NameOf(Path), result.Reason));
    ShowRecentPhotos();
    return;
  }
  Trashed = result.File;
  ShowStatus(WindowText::Trashed(NameOf(Path)));
  OfferUndo(true);
  ShowRecentPhotos();
}

void TF_Pelmora::Undo() {
  if (!UndoKey->isEnabled()) return;
  OfferUndo(false);
  const TTrashResult result = RestoreFromTrash(Trashed);
  const QString name = NameOf(Trashed.Original);
  switch (result.Why) {
    case TTrashResult::TWhy::Done:
      ShowStatus(WindowText::PutBack(name));
      break;
    case TTrashResult::TWhy::NameTaken:
      ShowStatus(WindowText::PutBackNameTaken(name));
      break;
    case TTrashResult::TWhy::NotInTrash:
      ShowStatus(WindowText::PutBackNotInTrash(name));
      break;
    case TTrashResult::TWhy::NoTrash:
    case TTrashResult::TWhy::Failed:
      ShowStatus(WindowText::PutBackFailed(name, result.Reason));
      break;
  }
  ShowRecentPhotos();
}

void TF_Pelmora::ShowInFolder(const QString& Path) {
  const QString folder = QFileInfo(Path).absolutePath();
  const auto openFolder = [this, folder] {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
      ShowStatus(WindowText::PhotoFolderCannotOpen(QDir::toNativeSeparators(folder)));
  };
  if (!QFileInfo::exists(Path)) {
    ShowStatus(WindowText::FileGone(NameOf(Path)));
    ShowRecentPhotos();
    return;
  }
  // The file manager selects the file when the desktop has one that offers it; the call does not
  // wait, and the folder alone opens when it fails (no such service, no answer in time).
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    openFolder();
    return;
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(FileManager, QStringLiteral("/org/freedesktop/FileManager1"),
                                     FileManager, QStringLiteral("ShowItems"));
  call << QStringList{QUrl::fromLocalFile(Path).toString()} << QString();
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, FileManagerWait), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [openFolder](QDBusPendingCallWatcher* Call) {
            if (Call->isError()) openFolder();
            Call->deleteLater();
          });
}

void TF_Pelmora::Copy(const QString& Path) {
  if (!QFileInfo::exists(Path)) {
    ShowStatus(WindowText::FileGone(NameOf(Path)));
    ShowRecentPhotos();
    return;
  }
  auto* data = new QMimeData;
  const QUrl url = QUrl::fromLocalFile(Path);
  data->setUrls({url});
  // File managers paste a copy of the file from this.
  data->setData(QStringLiteral("x-special/gnome-copied-files"),
                QByteArray("copy\n") + url.toEncoded());
  // A photo is a picture too, for a chat or a document; not a clip, nor one too large to read.
  if (!IsClipName(NameOf(Path))) {
    QImageReader reader(Path);
    const QSize size = reader.size();
    if (size.isValid() && qint64{size.width()} * size.height() <= LargestCopiedPicture) {
      const QImage picture = reader.read();
      if (!picture.isNull()) data->setImageData(picture);
    }
  }
  QApplication::clipboard()->setMimeData(data);
  ShowStatus(WindowText::Copied(NameOf(Path)));
}
