// The recent list as a small gallery on the real window: photos, strips and clips in the same
// order before a restart and after one; a file moved to the trash (a trash of the test's home)
// with Delete or the menu, and put back with Ctrl+Z or the status bar's link; a failing move
// said in the status bar with nothing lost; a copy on the clipboard.
#include <gst/gst.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStatusBar>

#include "capture/gst_support.h"
#include "test_main.h"
#include "widgets/image.h"
#include "window_fixture.h"

namespace {

QString PhotoFolder() { return QDir::home().filePath(QStringLiteral("Pictures/Pelmora")); }
QString InFolder(const QString& Name) { return QDir(PhotoFolder()).filePath(Name); }
QString TrashFiles() { return QDir::home().filePath(QStringLiteral(".local/share/Trash/files")); }

QImage Plain(QColor Colour, int Width = 160, int Height = 120) {
  QImage picture(Width, Height, QImage::Format_BGR888);
  picture.fill(Colour);
  return picture;
}

QByteArray Bytes(const QString& Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes Bytes as Name in the photo folder, last written Seconds ago.
void Put(const QString& Name, const QByteArray& Bytes, int Seconds) {
  QFile file(InFolder(Name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(Bytes);
  QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-Seconds),
                           QFileDevice::FileModificationTime));
}

QByteArray Jpeg(QColor Colour) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Plain(Colour, 400, 300).save(&buffer, "JPG");
  return bytes;
}

// A short green clip as the booth records them (VP8 in WebM).
QByteArray GreenClip() {
  EnsureGstreamer();
  const QString path = QDir::home().filePath(QStringLiteral("clip.webm"));
  const QByteArray description =
      QStringLiteral(
          "videotestsrc num-buffers=5 pattern=solid-color foreground-color=0xff00ff00 ! "
          "video/x-raw,width=320,height=180 ! videoconvert ! vp8enc ! webmmux ! filesink "
          "location=\"%1\"")
          .arg(path)
          .toUtf8();
  const TGstRef<GstElement> pipeline(gst_parse_launch(description.constData(), nullptr));
  if (!pipeline) return {};
  gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
  const TGstRef<GstBus> bus(gst_element_get_bus(pipeline.get()));
  const TMessageRef end(
      gst_bus_timed_pop_filtered(bus.get(), 20 * GST_SECOND,
                                 static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
  gst_element_set_state(pipeline.get(), GST_STATE_NULL);
  return Bytes(path);
}

QString Status(TWindowFixture& Fixture) {
  return Fixture.Control<QStatusBar>("StatusBar1")->currentMessage();
}

TImage* Thumbnail(TWindowFixture& Fixture, int Index) {
  return Fixture.Control<TImage>(qPrintable(QStringLiteral("img_recent%1").arg(Index)));
}

}  // namespace

// The desktop's file manager as the session bus offers it: what it was asked to show.
class TFileManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

 public:
  QStringList Shown;

 public slots:
  void ShowItems(const QStringList& Uris, const QString&) { Shown += Uris; }
};

class TGalleryTest : public QObject {
  Q_OBJECT

  QList<QUrl> OpenedUrls;

  static bool Active(TF_Pelmora& Window) {
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
  }

  // The menu of the thumbnail at Index, opened as the menu key opens it.
  static QMenu* MenuOf(TWindowFixture& Fixture, int Index) {
    TImage* image = Thumbnail(Fixture, Index);
    image->setFocus();
    QTest::keyClick(image, Qt::Key_Menu);
    QMenu* menu = nullptr;
    const bool shown = QTest::qWaitFor([&] {
      menu = Fixture.Window->findChild<QMenu*>(QStringLiteral("recent_menu"));
      return menu && menu->isVisible();
    });
    return shown ? menu : nullptr;
  }

  static QAction* Entry(QMenu* Menu, const QString& Text) {
    for (QAction* action : Menu->actions())
      if (action->text().section('\t', 0, 0) == Text) return action;
    return nullptr;
  }

 public slots:
  void OpenUrl(const QUrl& Url) { OpenedUrls.append(Url); }

 private slots:
  void init() {
    QDir home = QDir::home();
    for (const char* folder : {"Pictures", ".local/share/Trash"})
      QVERIFY(QDir(home.filePath(QString::fromLatin1(folder))).removeRecursively());
    QVERIFY(QDir().mkpath(PhotoFolder()));
  }

  // A burst's strip, written after its four photos, stands at the top while the program runs
  // (the slide shows it) and after a restart, the rest below it in the same order, older clips
  // among them with a frame of theirs and a clip that has none with why.
  void TheOrderSurvivesARestart() {
    Put(QStringLiteral("20240101120000000.jpg"), Jpeg(Qt::red), 300);
    Put(QStringLiteral("20240101120100000.webm"), GreenClip(), 200);
    Put(QStringLiteral("20240101120200000-unfinished.webm"), "no clip", 100);
    QStringList before;
    {
      TWindowFixture fixture;
      TF_Pelmora& window = fixture.StartShowing(Plain(Qt::cyan));
      QVERIFY(Active(window));
      window.SetOptions({.Burst = true});
      window.B_TakePictureClick();
      QTRY_VERIFY_WITH_TIMEOUT(window.Core().LastPhoto().endsWith(QStringLiteral("-strip.jpg")),
                               15000);
      QTRY_VERIFY(!window.SavingPhotos());
      window.SetOptions({});
      window.resize(window.width(), window.height() + 600);
      QTRY_COMPARE(window.RecentPhotos().size(), 7);
      before = QStringList{window.Core().LastPhoto()} + window.RecentPhotos();
    }
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::cyan));
    QVERIFY(Active(window));
    window.resize(window.width(), window.height() + 600);
    QTRY_COMPARE(window.RecentPhotos(), before);
    QCOMPARE(before.mid(5),
             (QStringList{InFolder("20240101120200000-unfinished.webm"),
                          InFolder("20240101120100000.webm"), InFolder("20240101120000000.jpg")}));
    // The clip's frame is green under its play mark; the clip without one says why.
    QTRY_VERIFY(!Thumbnail(fixture, 6)->Picture().isNull());
    const QImage frame = Thumbnail(fixture, 6)->Picture();
    QCOMPARE(Thumbnail(fixture, 6)->toolTip(), QStringLiteral("20240101120100000.webm"));
    QVERIFY(qGreen(frame.pixel(3, 3)) > 200 && qRed(frame.pixel(3, 3)) < 60);
    QVERIFY(frame.pixel(frame.width() / 2, frame.height() / 2) != frame.pixel(3, 3));
    QTRY_VERIFY2(
        Thumbnail(fixture, 5)->toolTip().contains(QStringLiteral("録画の画面を読み込めません")),
        qPrintable(Thumbnail(fixture, 5)->toolTip()));
  }

  // Delete moves the file with the focus to the trash, and the list closes up; Ctrl+Z, offered
  // in the status bar, puts it back with its bytes. The menu's entry and the bar's link do the
  // same. Once the offer has gone, Ctrl+Z does nothing.
  void TrashAndUndo() {
    const QByteArray red = Jpeg(Qt::red);
    Put(QStringLiteral("20240101120000000.jpg"), Jpeg(Qt::blue), 200);
    Put(QStringLiteral("20240101120100000.jpg"), red, 100);
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::cyan));
    QVERIFY(Active(window));
    const QString newest = InFolder("20240101120100000.jpg");
    const QString older = InFolder("20240101120000000.jpg");
    QCOMPARE(window.RecentPhotos(), (QStringList{newest, older}));
    auto* undo = fixture.Control<QLabel>("l_Undo");

    Thumbnail(fixture, 0)->setFocus();
    QTest::keyClick(Thumbnail(fixture, 0), Qt::Key_Delete);
    QVERIFY(!QFile::exists(newest));
    QCOMPARE(Bytes(QDir(TrashFiles()).filePath("20240101120100000.jpg")), red);
    QCOMPARE(window.RecentPhotos(), QStringList{older});
    QCOMPARE(Status(fixture), QStringLiteral("「20240101120100000.jpg」をゴミ箱に移動しました。"));
    QVERIFY(undo->isVisible());
    // The focus stays in the list, on the file that took the place.
    QCOMPARE(QApplication::focusWidget(), Thumbnail(fixture, 0));

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Bytes(newest), red);
    QVERIFY(QDir(TrashFiles()).isEmpty());
    QCOMPARE(window.RecentPhotos(), (QStringList{newest, older}));
    QCOMPARE(Status(fixture), QStringLiteral("「20240101120100000.jpg」を元に戻しました。"));
    QVERIFY(!undo->isVisible());

    QMenu* menu = MenuOf(fixture, 1);
    QVERIFY(menu);
    Entry(menu, QStringLiteral("ゴミ箱に移動"))->trigger();
    QVERIFY(!QFile::exists(older));
    QCOMPARE(window.RecentPhotos(), QStringList{newest});
    emit undo->linkActivated(QStringLiteral("undo"));
    QVERIFY(QFile::exists(older));
    QCOMPARE(window.RecentPhotos(), (QStringList{newest, older}));

    // Ctrl+Z with nothing offered leaves the list and the trash alone.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.RecentPhotos(), (QStringList{newest, older}));
  }

  // A move that fails says why in the status bar and loses nothing: a file gone meanwhile leaves
  // the list; with no trash to be made (a file where its folder would be), the photo stays.
  void TrashFailuresSaySo() {
    Put(QStringLiteral("20240101120000000.jpg"), Jpeg(Qt::blue), 200);
    Put(QStringLiteral("20240101120100000.jpg"), Jpeg(Qt::red), 100);
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::cyan));
    QVERIFY(Active(window));
    const QString newest = InFolder("20240101120100000.jpg");
    const QString older = InFolder("20240101120000000.jpg");

    QVERIFY(QFile::remove(newest));
    Thumbnail(fixture, 0)->setFocus();
    QTest::keyClick(Thumbnail(fixture, 0), Qt::Key_Delete);
    QVERIFY2(Status(fixture).startsWith(
                 QStringLiteral("「20240101120100000.jpg」をゴミ箱に移動できません: ")),
             qPrintable(Status(fixture)));
    QCOMPARE(window.RecentPhotos(), QStringList{older});
    QVERIFY(!fixture.Control<QLabel>("l_Undo")->isVisible());

    QVERIFY(QDir().mkpath(QDir::home().filePath(".local/share")));
    QFile blocker(QDir::home().filePath(".local/share/Trash"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTest::keyClick(Thumbnail(fixture, 0), Qt::Key_Delete);
    QVERIFY2(Status(fixture).startsWith(
                 QStringLiteral("「20240101120000000.jpg」をゴミ箱に移動できません")),
             qPrintable(Status(fixture)));
    QVERIFY(QFile::exists(older));
    QCOMPARE(window.RecentPhotos(), QStringList{older});
    QVERIFY(blocker.remove());
  }

  // Enter opens the file with the focus, a clip as a photo; the menu's entry shows it in its
  // folder: selected by the desktop's file manager where one answers on the session bus (a bus
  // of the test's own), else the folder opens alone.
  void OpenAndShowInFolder() {
    Put(QStringLiteral("20240101120000000.webm"), "a clip", 200);
    Put(QStringLiteral("20240101120100000.jpg"), Jpeg(Qt::red), 100);
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address")});
    QVERIFY(daemon.waitForReadyRead(10000));
    qputenv("DBUS_SESSION_BUS_ADDRESS", daemon.readLine().trimmed());
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::cyan));
    QVERIFY(Active(window));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
    OpenedUrls.clear();
    Thumbnail(fixture, 1)->setFocus();
    QTest::keyClick(Thumbnail(fixture, 1), Qt::Key_Return);
    QTest::keyClick(Thumbnail(fixture, 1), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    const QList<QUrl> opened = {QUrl::fromLocalFile(InFolder("20240101120000000.webm")),
                                QUrl::fromLocalFile(InFolder("20240101120100000.jpg"))};
    QCOMPARE(OpenedUrls, opened);

    TFileManager fileManager;
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    Entry(MenuOf(fixture, 1), QStringLiteral("フォルダに表示"))->trigger();
    QTRY_COMPARE(fileManager.Shown,
                 QStringList{QUrl::fromLocalFile(InFolder("20240101120000000.webm")).toString()});
    QVERIFY(bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1")));
    Entry(MenuOf(fixture, 1), QStringLiteral("フォルダに表示"))->trigger();
    QTRY_COMPARE(OpenedUrls, opened + QList<QUrl>{QUrl::fromLocalFile(PhotoFolder())});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    daemon.kill();
    daemon.waitForFinished();
  }

  // Ctrl+C puts a photo on the clipboard as its file and its picture; a clip as its file alone.
  void CopyPutsTheFileOnTheClipboard() {
    Put(QStringLiteral("20240101120000000.webm"), "a clip", 200);
    Put(QStringLiteral("20240101120100000.jpg"), Jpeg(Qt::red), 100);
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::cyan));
    QVERIFY(Active(window));
    Thumbnail(fixture, 0)->setFocus();
    QTest::keyClick(Thumbnail(fixture, 0), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* photo = QApplication::clipboard()->mimeData();
    QCOMPARE(photo->urls(), QList<QUrl>{QUrl::fromLocalFile(InFolder("20240101120100000.jpg"))});
    const QImage picture = qvariant_cast<QImage>(photo->imageData());
    QCOMPARE(picture.size(), QSize(400, 300));
    QVERIFY(qRed(picture.pixel(10, 10)) > 200);
    QCOMPARE(Status(fixture), QStringLiteral("「20240101120100000.jpg」をコピーしました。"));

    QMenu* menu = MenuOf(fixture, 1);
    QVERIFY(menu);
    Entry(menu, QStringLiteral("コピー"))->trigger();
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    QCOMPARE(clip->urls(), QList<QUrl>{QUrl::fromLocalFile(InFolder("20240101120000000.webm"))});
    QVERIFY(!clip->hasImage());
  }
};

PELMORA_TEST_MAIN(TGalleryTest)
#include "gallery_test.moc"
