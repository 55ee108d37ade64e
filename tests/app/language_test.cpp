// The window in its languages. In English, and in the language a German or a Chinese locale
// chooses, no control, menu, tooltip, status text, full-screen note or message box it shows holds
// a Japanese text; in Japanese its texts are the ones it was written with; a language chosen in
// the menu speaks at once. Which language a start chooses, and that the choice is remembered.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <cerrno>

#include "booth/choices.h"
#include "booth/window_languages.h"
#include "capture/capture_messages.h"
#include "data_folders.h"
#include "error_boundary.h"
#include "full_screen.h"
#include "imaging/imaging_messages.h"
#include "imaging/message_catalogue.h"
#include "language.h"
#include "list_entries.h"
#include "main_window.h"
#include "program_catalogue.h"
#include "scripted_camera.h"
#include "test_main.h"
#include "ui_main_window.h"
#include "widgets/list_box.h"

namespace {

// Japanese script: CJK punctuation, kana, ideographs and the full-width forms.
bool HasJapanese(const QString& Text) {
  for (const QChar c : Text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff) ||
        (u >= 0xf900 && u <= 0xfaff) || (u >= 0xff00 && u <= 0xffef))
      return true;
  }
  return false;
}

// Kana: every Japanese text of the window has some, and a Chinese one none.
bool HasKana(const QString& Text) {
  for (const QChar c : Text)
    if (c.unicode() >= 0x3040 && c.unicode() <= 0x30ff) return true;
  return false;
}

// Texts that are Japanese in the sense of Untranslated, except the language menu's entries, which
// name each language in itself (their text and tooltip), so that its speakers find it.
QStringList UntranslatedTexts(const QStringList& Texts, bool (*Untranslated)(const QString&)) {
  QStringList found;
  for (const QString& text : Texts) {
    bool languageEntry = false;
    for (const TWindowLanguage& language : WindowLanguages())
      languageEntry =
          languageEntry || text.endsWith(QStringLiteral(": %1|%1").arg(language.OwnName));
    if (Untranslated(text) && !languageEntry) found.append(text);
  }
  return found;
}

// Every text a user can read on Widget and its children: captions, list items, tooltips, titles.
void CollectWidgetTexts(const QWidget& Root, QStringList& Texts) {
  QList<const QWidget*> widgets{&Root};
  for (const QWidget* child : Root.findChildren<QWidget*>()) widgets.append(child);
  for (const QWidget* widget : widgets) {
    const QString name = widget->objectName();
    Texts.append(name + QStringLiteral(" tooltip: ") + widget->toolTip());
    Texts.append(name + QStringLiteral(" title: ") + widget->windowTitle());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
      Texts.append(name + QStringLiteral(": ") + label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
      Texts.append(name + QStringLiteral(": ") + button->text());
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
      for (int i = 0; i < list->count(); ++i)
        Texts.append(name + QStringLiteral(": ") + list->itemText(i));
    if (const auto* list = qobject_cast<const TListBox*>(widget))
      for (const QString& entry : Entries(list)) Texts.append(name + QStringLiteral(": ") + entry);
    for (const QAction* action : widget->actions())
      Texts.append(name + QStringLiteral(" action: ") + action->text() + QLatin1Char('|') +
                   action->toolTip());
  }
}

// The menu's entries, its submenus' entries included.
QList<QAction*> MenuActions(const QMenu& Menu) {
  QList<QAction*> actions;
  for (QAction* action : Menu.actions()) {
    actions.append(action);
    if (action->menu()) actions.append(MenuActions(*action->menu()));
  }
  return actions;
}

QList<QMessageBox*> OpenBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) boxes.append(box);
  return boxes;
}

// A window as the program starts it, showing one camera's frame, with its errors in message boxes
// and a broken stamp among the user's stamps; every status text it shows is kept in Statuses.
struct TLanguageRun {
  TScriptedMachine Machine;
  std::shared_ptr<TMessageBoxReporter> Reporter = std::make_shared<TMessageBoxReporter>();
  std::unique_ptr<TF_Pelmora> Window;
  QStringList Statuses;

  explicit TLanguageRun(const QString& Language) {
    InstallLanguage(*QCoreApplication::instance(), Language);
    QDir().mkpath(UserStampFolder());
    QFile broken(UserStampFolder() + QStringLiteral("/broken.png"));
    if (broken.open(QIODevice::WriteOnly)) broken.write("\x89PNG\r\n\x1a\nnot a picture");
    broken.close();
    QImage frame(64, 48, QImage::Format_RGB888);
    frame.fill(Qt::gray);
    Machine.Scripts = {{"Cam", {VideoType("YUY2", frame.width(), frame.height(), 16, 0)}, false}};
    Reporter->WaitForWindow();
    const std::shared_ptr<TDeviceSource> devices(std::shared_ptr<void>(), &Machine);
    Window = std::make_unique<TF_Pelmora>(
        TWindowServices{devices, Reporter, QStringLiteral(PELMORA_SHARE_DIR), UserStampFolder()});
    QObject::connect(Window->findChild<QStatusBar*>(QStringLiteral("StatusBar1")),
                     &QStatusBar::messageChanged, Window.get(), [this](const QString& Text) {
                       if (!Text.isEmpty()) Statuses.append(Text);
                     });
    Window->show();
    Window->Timer_FirstTimer();
    Machine.Cameras[0]->DeliverFrame(frame);
    Window->TimerGrabTimer();
    // The boxes open from the event loop, as at the program's start.
    Reporter->ShowOver(Window.get());
  }
  ~TLanguageRun() {
    for (QMessageBox* box : OpenBoxes()) box->done(QMessageBox::Ok);
    Window.reset();
    QFile::remove(UserStampFolder() + QStringLiteral("/broken.png"));
    InstallLanguage(*QCoreApplication::instance(), LanguageJapanese);
  }

  // Everything the user reads after going through the window: the controls, every entry of the
  // preview's menu triggered (and again, to switch it back), full screen's note, a photo taken,
  // the message boxes opened.
  QStringList EverythingShown() {
    QStringList texts;
    // The box about the broken stamp opens from the event loop.
    if (!QTest::qWaitFor([] { return !OpenBoxes().isEmpty(); }, 5000))
      texts.append(QStringLiteral("(no message box opened)"));
    const QList<QMessageBox*> boxes = OpenBoxes();
    for (const QMessageBox* box : boxes) {
      texts.append(QStringLiteral("box: ") + box->text());
      for (const QAbstractButton* button : box->buttons())
        texts.append(QStringLiteral("box button: ") + button->text());
      CollectWidgetTexts(*box, texts);
      box->findChild<QAbstractButton*>()->click();
    }
    CollectWidgetTexts(*Window, texts);
    QMenu* menu = Window->PreviewMenu();
    CollectWidgetTexts(*menu, texts);
    for (QAction* action : MenuActions(*menu)) {
      texts.append(QStringLiteral("menu: ") + action->text() + QLatin1Char('|') +
                   action->toolTip());
      // A language would change the window's own (its own test below), the help opens a browser.
      if (action->menu() || action->isSeparator() ||
          action->objectName().startsWith("ActionLanguage") ||
          action->objectName() == QLatin1String("ActionHelp"))
        continue;
      // An entry that asks in a dialog (the strip's caption): its texts are read and it is
      // closed without an answer.
      QTimer readDialog;
      readDialog.setSingleShot(true);
      QObject::connect(&readDialog, &QTimer::timeout, [&texts] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
          CollectWidgetTexts(*dialog, texts);
          dialog->reject();
        }
      });
      readDialog.start(0);
      action->trigger();
      readDialog.stop();
      if (TFullScreenView* view = Window->FullScreenView())
        texts.append(QStringLiteral("full screen: ") + view->Note());
      if (action->isCheckable() && action->actionGroup() == nullptr) action->trigger();
    }
    // The countdowns were walked up to the longest: the shutter shoots at once again.
    Window->findChild<QAction*>(QStringLiteral("ActionCountdown0"))->trigger();
    Window->B_TakePictureClick();
    // The photo is saved off the window's thread; its status follows.
    if (!QTest::qWaitFor([this] { return !Window->SavingPhotos(); }, 5000))
      texts.append(QStringLiteral("status: (the photo was still being saved)"));
    if (!QTest::qWaitFor(
            [this] { return Statuses.join(QLatin1Char('\n')).contains(QLatin1String(".jpg")); },
            5000))
      texts.append(QStringLiteral("status: (none names the photo)"));
    for (const QString& status : Statuses) texts.append(QStringLiteral("status: ") + status);
    return texts;
  }
};

}  // namespace

class TLanguageTest : public QObject {
  Q_OBJECT

 public slots:
  // What the desktop was asked to open.
  void OpenedUrl(const QUrl& Url) { OpenedUrls.append(Url); }

 private:
  QList<QUrl> OpenedUrls;

 private slots:
  void EnglishWindowShowsNoJapanese() {
    TLanguageRun run(LanguageEnglish);
    const QStringList texts = run.EverythingShown();
    const QStringList japanese = UntranslatedTexts(texts, HasJapanese);
    QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('\n'))));
    // What was walked: the shutter, a box about the broken stamp, the menu, a saved photo.
    const QString all = texts.join(QLatin1Char('\n'));
    QVERIFY(texts.contains(QStringLiteral("menu: 日本語|日本語")));
    for (const char* expected :
         {"&Take photo", "Open photo folder", "box: Cannot read the stamp \"broken.png\"",
          "menu: Language", "menu: English|", "menu: Help|", "menu: Strip caption...",
          "title: Strip caption", "status: Flash: off", "full screen: Take photo: Space",
          "No camera found.", "Click to open the last photo", ".jpg"})
      QVERIFY2(all.contains(QLatin1String(expected)), expected);
    // The system's own reasons come in English too.
    QCOMPARE(SystemReason(ENOENT), QStringLiteral("No such file or directory"));
  }

  void JapaneseWindowKeepsItsTexts() {
    // Qt's own Japanese catalogue is there, for its standard buttons.
    QVERIFY(InstallLanguage(*QCoreApplication::instance(), LanguageJapanese));
    TLanguageRun run(LanguageJapanese);
    const QStringList texts = run.EverythingShown();
    const QString all = texts.join(QLatin1Char('\n'));
    for (const char* expected :
         {"B_TakePicture: 撮影(&T)", "B_Show: 保存先フォルダを開く", "menu: なめらか表示",
          "menu: 鏡像表示", "menu: 言語|", "menu: 日本語|", "menu: English|",
          "box: スタンプ「broken.png」を読み込めません: ", "menu: ヘルプ|",
          "full screen: 撮影: Space　戻る: Esc",
          "img_prev tooltip: クリックすると最後の写真を開きます", "WebCamの選択：",
          "メディアタイプの選択（幅、高さ等）："})
      QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
    QVERIFY2(run.Statuses.last().endsWith(QStringLiteral(".jpg ファイルを保存しました")),
             qPrintable(run.Statuses.last()));
    QVERIFY(HasJapanese(SystemReason(ENOENT)));
  }

  // A language chosen in the menu speaks at once, without a restart, and back again: the shutter,
  // the menu, the stamp list, a caption, the status bar and the help's page, each read straight
  // after the choice, before the event loop runs.
  void TheChosenLanguageSpeaksAtOnce() {
    TLanguageRun run(LanguageJapanese);
    // The box about the broken stamp, opened from the event loop, is answered first.
    QVERIFY(QTest::qWaitFor([] { return !OpenBoxes().isEmpty(); }, 5000));
    for (QMessageBox* box : OpenBoxes()) box->done(QMessageBox::Ok);
    TF_Pelmora& window = *run.Window;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenedUrl");
    const auto unset =
        qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    // The keys work while the window is active.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const struct {
      const char* Action;
      const char *Shutter, *Folder, *Live, *Countdown, *NoStamp, *Camera, *Status, *Page;
    } cases[] = {
        {"ActionLanguageEnglish", "&Take photo", "Open photo folder", "Smooth view", "Countdown",
         "No stamp", "Webcam:", "Language: English", "user-guide.en.html"},
        {"ActionLanguageJapanese", "撮影(&T)", "保存先フォルダを開く", "なめらか表示",
         "カウントダウン", "スタンプなし", "WebCamの選択：", "言語: 日本語", "user-guide.ja.html"},
    };
    for (const auto& c : cases) {
      window.findChild<QAction*>(QLatin1String(c.Action))->trigger();
      const auto text = [&window](const char* Name) {
        return window.findChild<QAbstractButton*>(QLatin1String(Name))->text();
      };
      QCOMPARE(text("B_TakePicture"), QString::fromUtf8(c.Shutter));
      QCOMPARE(text("B_Show"), QString::fromUtf8(c.Folder));
      QCOMPARE(window.findChild<QAction*>(QStringLiteral("ActionLive"))->text(),
               QString::fromUtf8(c.Live));
      QCOMPARE(window.findChild<QMenu*>(QStringLiteral("CountdownMenu"))->title(),
               QString::fromUtf8(c.Countdown));
      QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("cb_stamps"))->itemText(0),
               QString::fromUtf8(c.NoStamp));
      QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
               QString::fromUtf8(c.Camera));
      QCOMPARE(window.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->currentMessage(),
               QString::fromUtf8(c.Status));
      QCOMPARE(window.Options().Language, QString::fromLatin1(c.Action).endsWith("English")
                                              ? LanguageEnglish
                                              : LanguageJapanese);
      // F1 opens the user's guide in the language spoken now.
      OpenedUrls.clear();
      QTest::keyClick(&window, Qt::Key_F1);
      QCOMPARE(OpenedUrls.size(), 1);
      QVERIFY2(OpenedUrls.first().toLocalFile().endsWith(QLatin1String(c.Page)),
               qPrintable(OpenedUrls.first().toString()));
      QVERIFY(QFileInfo(OpenedUrls.first().toLocalFile()).isFile());
    }
  }

  // Every fault of a camera or a camera file, and the picture limit, read in English too; the
  // limit counts its pixels in millions there, in 万 in Japanese.
  void CameraFaultsReadInEnglish() {
    InstallLanguage(*QCoreApplication::instance(), LanguageEnglish);
    using enum TCaptureFaultKind;
    for (int kind = static_cast<int>(GraphNotBuilt);
         kind <= static_cast<int>(GstreamerElementMissing); ++kind) {
      TCaptureFault fault(static_cast<TCaptureFaultKind>(kind), QStringLiteral("cam0"),
                          QStringLiteral("words"));
      fault.Seconds = 5;
      const QString message = CaptureMessage(fault);
      QVERIFY2(!message.isEmpty() && !HasJapanese(message),
               qPrintable(QString::number(kind) + message));
    }
    QCOMPARE(ImagingText::PictureTooLarge(20000, 20000, 16384, 12288),
             QStringLiteral("20000 x 20000 pixels is more than a picture may have (16384 x 12288 "
                            "pixels, 201 megapixels)"));
    InstallLanguage(*QCoreApplication::instance(), LanguageJapanese);
    QVERIFY(HasJapanese(CaptureMessage(TCaptureFault(FileMissing, QStringLiteral("a.avi")))));
    QVERIFY(ImagingText::PictureTooLarge(20000, 20000, 16384, 12288)
                .contains(QStringLiteral("（20132 万画素）")));
  }

  // A start on a German or a Simplified Chinese desktop speaks its language: the window's texts,
  // the message boxes, the menu, Qt's own buttons and the system's reasons.
  void TheWindowSpeaksTheLocalesLanguage() {
    const struct {
      const char* Locale;
      QString Language;
      bool (*Untranslated)(const QString&);
      QStringList Expected;
      QString SystemReason;
    } cases[] = {
        {"de_DE.UTF-8",
         QStringLiteral("de"),
         HasJapanese,
         {QStringLiteral("B_TakePicture: &Auslösen"), QStringLiteral("menu: Sprache|"),
          QStringLiteral("menu: Flüssige Ansicht|"), QStringLiteral("menu: Deutsch|"),
          QStringLiteral("box: Der Stempel „broken.png“ kann nicht gelesen werden: "),
          QStringLiteral("status: Blitz: aus"), QStringLiteral("full screen: Foto: Leertaste"),
          QStringLiteral("Klicken, um das letzte Foto zu öffnen"), QStringLiteral("Webcam:"),
          QStringLiteral(".jpg gespeichert")},
         QStringLiteral("Datei oder Verzeichnis nicht gefunden")},
        {"zh_CN.UTF-8",
         QStringLiteral("zh_CN"),
         HasKana,
         {QStringLiteral("B_TakePicture: 拍照(&T)"), QStringLiteral("menu: 语言|"),
          QStringLiteral("menu: 简体中文|"), QStringLiteral("box: 无法读取贴纸“broken.png”："),
          QStringLiteral("status: 闪光：关"), QStringLiteral("full screen: 拍照：Space　返回：Esc"),
          QStringLiteral("选择摄像头："), QStringLiteral("status: 已保存文件 ")},
         QStringLiteral("没有那个文件或目录")},
    };
    const QByteArray all = qgetenv("LC_ALL"), messages = qgetenv("LC_MESSAGES"),
                     lang = qgetenv("LANG");
    for (const auto& c : cases) {
      qputenv("LC_ALL", "");
      qputenv("LC_MESSAGES", "");
      qputenv("LANG", c.Locale);
      const QString language = ChooseLanguage({}, {});
      QCOMPARE(language, c.Language);
      QVERIFY2(InstallLanguage(*QCoreApplication::instance(), language), c.Locale);
      TLanguageRun run(language);
      const QStringList texts = run.EverythingShown();
      const QStringList untranslated = UntranslatedTexts(texts, c.Untranslated);
      QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
      const QString shown = texts.join(QLatin1Char('\n'));
      for (const QString& expected : c.Expected)
        QVERIFY2(shown.contains(expected), qPrintable(expected));
      // The system's reasons come from its catalogue of the language, where the system has one.
      if (QFile::exists(QStringLiteral("/usr/share/locale/%1/LC_MESSAGES/libc.mo").arg(language)))
        QCOMPARE(SystemReason(ENOENT), c.SystemReason);
      else
        QVERIFY(!HasKana(SystemReason(ENOENT)));
    }
    qputenv("LC_ALL", all);
    qputenv("LC_MESSAGES", messages);
    qputenv("LANG", lang);
  }

  // Each language of the menu but Japanese, the texts' own, has its catalogue in the program.
  void EveryLanguageHasItsCatalogue() {
    for (const TWindowLanguage& language : WindowLanguages()) {
      if (language.Code == LanguageJapanese) continue;
      QTranslator catalogue;
      QVERIFY2(catalogue.load(ProgramCatalogue(language.Code)), qPrintable(language.Code));
      QVERIFY2(!catalogue.translate("TOptionsMenu", "言語").isEmpty(), qPrintable(language.Code));
    }
  }

  // The desktop's language decides unless the command line or a remembered choice does: Japanese
  // for a Japanese locale and for none (C, POSIX), the locale's language where the window speaks
  // it (Chinese in the simplified script), English for every other.
  void TheLanguageFollowsTheLocale() {
    const struct {
      const char* Locale;
      QString Expected;
    } cases[] = {{"", LanguageJapanese},
                 {"C", LanguageJapanese},
                 {"C.UTF-8", LanguageJapanese},
                 {"POSIX", LanguageJapanese},
                 {"ja_JP.UTF-8", LanguageJapanese},
                 {"ja", LanguageJapanese},
                 {"en_US.UTF-8", LanguageEnglish},
                 {"en", LanguageEnglish},
                 {"de_DE@euro", QStringLiteral("de")},
                 {"de_AT.UTF-8", QStringLiteral("de")},
                 {"fr", QStringLiteral("fr")},
                 {"fr_CA.UTF-8", QStringLiteral("fr")},
                 {"es_MX.UTF-8", QStringLiteral("es")},
                 {"ko_KR.UTF-8", QStringLiteral("ko")},
                 {"zh_CN.UTF-8", QStringLiteral("zh_CN")},
                 {"zh_SG.GB2312", QStringLiteral("zh_CN")},
                 {"zh", QStringLiteral("zh_CN")},
                 {"zh_TW.UTF-8", LanguageEnglish},
                 {"zh_HK.UTF-8", LanguageEnglish},
                 {"pt_BR.UTF-8", LanguageEnglish},
                 {"nonsense!", LanguageEnglish}};
    for (const auto& c : cases)
      QVERIFY2(LanguageOfLocale(QLatin1String(c.Locale)) == c.Expected, c.Locale);

    const QByteArray all = qgetenv("LC_ALL"), messages = qgetenv("LC_MESSAGES");
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "pt_BR.UTF-8");
    QCOMPARE(LanguageOfEnvironment(), LanguageEnglish);
    qputenv("LC_MESSAGES", "de_DE.UTF-8");
    QCOMPARE(LanguageOfEnvironment(), QStringLiteral("de"));
    QCOMPARE(ChooseLanguage({}, {}), QStringLiteral("de"));
    QCOMPARE(ChooseLanguage({}, LanguageJapanese), LanguageJapanese);
    QCOMPARE(ChooseLanguage(LanguageEnglish, LanguageJapanese), LanguageEnglish);
    qputenv("LC_ALL", "ja_JP.UTF-8");
    QCOMPARE(ChooseLanguage({}, {}), LanguageJapanese);
    qputenv("LC_ALL", all);
    qputenv("LC_MESSAGES", messages);
  }

  // The language chosen in the menu is kept in the choices' file and read back before the window
  // exists; a value that is no language of the program is none.
  void TheChoiceIsRemembered() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pelmora.conf"));
    {
      TScriptedMachine machine;
      const std::shared_ptr<TDeviceSource> devices(std::shared_ptr<void>(), &machine);
      TF_Pelmora window(TWindowServices{devices, std::make_shared<TRecordingReporter>(),
                                        QStringLiteral(PELMORA_SHARE_DIR), UserStampFolder()});
      window.RememberChoicesIn(file);
      QCOMPARE(TChoiceFile::RememberedLanguage(file), QString());
      window.findChild<QAction*>(QStringLiteral("ActionLanguageEnglish"))->trigger();
      QCOMPARE(window.Options().Language, LanguageEnglish);
    }
    QCOMPARE(TChoiceFile::RememberedLanguage(file), LanguageEnglish);
    QCOMPARE(TChoiceFile(file).Choices().Options.Language, LanguageEnglish);
    QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("options/language"), "zh_CN");
    QCOMPARE(TChoiceFile::RememberedLanguage(file), QStringLiteral("zh_CN"));
    QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("options/language"), "pt");
    QCOMPARE(TChoiceFile::RememberedLanguage(file), QString());
    QCOMPARE(TChoiceFile::RememberedLanguage(folder.filePath(QStringLiteral("none.conf"))),
             QString());
  }
};

PELMORA_TEST_MAIN(TLanguageTest)

#include "language_test.moc"
