// The booth's options shown and forwarded: the preview's menu and keys, the countdown's digits,
// full screen, the remembered choices of the controls, the stamp keys [ and ] and the zoom's
// percent. The options themselves are the core's.
#include <QComboBox>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include "countdown_digits.h"
#include "full_screen.h"
#include "language.h"
#include "main_window.h"
#include "options_menu.h"
#include "preview_flash.h"
#include "recent_photos_view.h"
#include "ui_main_window.h"
#include "window_messages.h"

void TF_Pelmora::SetUpOptions() {
  OptionsMenu = new TOptionsMenu(this, SpokenLanguage());
  // A change made with a key is said in a few words, as the menu is not there to show it.
  connect(OptionsMenu, &TOptionsMenu::Chosen, this, [this](const TBoothOptions& Options) {
    // A language chosen speaks at once, the note about it too.
    if (!Options.Language.isEmpty() && Options.Language != SpokenLanguage())
      ApplyLanguage(Options.Language);
    const QString note = WindowText::OptionsChanged(booth->Options(), Options);
    SetOptions(Options);
    if (note.isEmpty()) return;
    ShowStatus(note);
    if (FullScreen) FullScreen->ShowNote(note);
  });
  // The menu opens on a right click on the preview, or on the box around it.
  ui->ImgVideo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui->ImgVideo, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& At) { ShowPreviewMenu(ui->ImgVideo->mapToGlobal(At)); });
  ui->ScrollBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui->ScrollBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
    ShowPreviewMenu(ui->ScrollBox1->viewport()->mapToGlobal(At));
  });
  // And from the keyboard, with the menu key or Shift+F10.
  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
      const QWidget* over =
          FullScreen ? static_cast<QWidget*>(FullScreen) : ui->ScrollBox1->viewport();
      ShowPreviewMenu(over->mapToGlobal(over->rect().center()));
    });
  }

  CountdownDigits = new TCountdownDigits(ui->ScrollBox1);
  PreviewFlash = new TPreviewFlash(ui->ScrollBox1);
  connect(booth.get(), &TBoothCore::CountdownChanged, this, [this](int Remaining) {
    CountdownDigits->setGeometry(ui->ScrollBox1->viewport()->geometry());
    CountdownDigits->Show(Remaining);
    if (FullScreen) FullScreen->SetCountdown(Remaining);
    EscapeKey->setEnabled(Remaining > 0 || booth->Options().FullScreen);
  });
  // Esc is taken only while there is something to cancel or leave, so that it keeps its usual
  // meaning otherwise.
  EscapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  EscapeKey->setContext(Qt::ApplicationShortcut);
  EscapeKey->setEnabled(false);
  connect(EscapeKey, &QShortcut::activated, this, &TF_Pelmora::CancelOrLeave);

  for (const auto& [key, step] : {std::pair{Qt::Key_BracketLeft, -1}, {Qt::Key_BracketRight, 1}}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, step] { StepStamp(step); });
  }

  // The zoom bar names its percent when the pointer rests on it (ScrollBar1Change).
  ui->ScrollBar1->setToolTip(QStringLiteral("%1%").arg(Zoom));

  // A click on the thumbnail opens the last photo (eventFilter).
  ui->img_prev->installEventFilter(this);
  ui->img_prev->setCursor(Qt::PointingHandCursor);
  ui->img_prev->setToolTip(tr("クリックすると最後の写真を開きます"));

  // Below the slide's end, the newest photos of the folder; each opens with a click too.
  RecentPhotosView = new TRecentPhotosView(ui->Panel6, ui->img_prev->height(),
                                           ui->img_prev->width(), ui->img_prev);
  connect(RecentPhotosView, &TRecentPhotosView::Opened, this, &TF_Pelmora::OpenPhoto);
  SetUpGallery();
  connect(booth.get(), &TBoothCore::PhotoSaved, this, [this] { ShowRecentPhotos(); });
  connect(booth.get(), &TBoothCore::StripTaken, this, &TF_Pelmora::ShowStrip);
  connect(booth.get(), &TBoothCore::ShotAnswered, this, &TF_Pelmora::ShotAnswered);

  // The remembered stamp and zoom, shown in their controls; the controls' changes are kept.
  connect(booth.get(), &TBoothCore::StampRestored, this, [this](const QString& Name) {
    const int item = ui->cb_stamps->findData(Name);
    if (item >= 0) ui->cb_stamps->setCurrentIndex(item);
  });
  connect(booth.get(), &TBoothCore::ZoomRestored, ui->ScrollBar1, &QScrollBar::setValue);
  // The zoom is kept once a drag ends, not at each of its steps (ScrollBar1Change).
  connect(ui->ScrollBar1, &QScrollBar::sliderReleased, this,
          [this] { Guard([this] { booth->SetZoom(Zoom); }); });

  // The effects' previews in the menu are made of the camera's picture as the booth has it.
  OptionsMenu->SetPictureSource([this] { return booth->Engine().PlainFrame(); });
}

QMenu* TF_Pelmora::PreviewMenu() const { return OptionsMenu->Menu(); }

TFullScreenView* TF_Pelmora::FullScreenView() const { return FullScreen; }

void TF_Pelmora::SetOptions(const TBoothOptions& Options) {
  Guard([this, &Options] { booth->SetOptions(Options); });
}

void TF_Pelmora::ShowOptions(const TBoothOptions& Options) {
  if (Options.FullScreen != static_cast<bool>(FullScreen)) SetFullScreen(Options.FullScreen);
  FitPreview();
  EscapeKey->setEnabled(booth->CountdownRemaining() > 0 || Options.FullScreen);
  OptionsMenu->Show(Options);
}

void TF_Pelmora::RememberChoicesIn(const QString& File) {
  Guard([this, &File] { booth->RememberChoicesIn(File); });
}

void TF_Pelmora::CancelOrLeave() {
  if (booth->CancelCountdown()) return;
  if (booth->Options().FullScreen) {
    TBoothOptions options = booth->Options();
    options.FullScreen = false;
    SetOptions(options);
  }
}

void TF_Pelmora::SetFullScreen(bool On) {
  if (!On) {
    // Later, as the request may come from the view's own menu.
    if (FullScreen) FullScreen->deleteLater();
    FullScreen = nullptr;
    // Messages open over the window again.
    if (auto* boxes = dynamic_cast<TMessageBoxReporter*>(Services.Reporter.get()))
      boxes->ShowOver(this);
    activateWindow();
    // The shutter has the focus back, so that Space takes a photo, not whatever had it before.
    ui->B_TakePicture->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!FullScreen) {
    FullScreen = new TFullScreenView(this);
    // As the shutter button: no second shot while the thumbnail slides.
    connect(FullScreen, &TFullScreenView::ShootAsked, this, [this] {
      if (!Sliding) B_TakePictureClick();
    });
    // Closed from outside (the window manager's close), full screen is over.
    connect(FullScreen, &TFullScreenView::Closed, this, [this] {
      if (!booth->Options().FullScreen) return;
      TBoothOptions options = booth->Options();
      options.FullScreen = false;
      SetOptions(options);
    });
    FullScreen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FullScreen, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { ShowPreviewMenu(FullScreen->mapToGlobal(At)); });
  }
  // The preview's picture: dimmed while the camera is in trouble.
  FullScreen->SetPicture(PictureShown);
  FullScreen->SetTrouble(TroubleText());
  FullScreen->SetCountdown(booth->CountdownRemaining());
  FullScreen->SetRecording(
      booth->Recording() ? static_cast<int>(booth->RecordingMilliseconds() / 1000) : -1);
  // The screen's size is set too, for a display without a window manager to do it (a kiosk).
  FullScreen->setGeometry(screen()->geometry());
  FullScreen->showFullScreen();
  FullScreen->raise();
  FullScreen->activateWindow();
  FullScreen->ShowNote(WindowText::FullScreenHint());
  // A message while in full screen opens over the full-screen view, which stays as it is.
  if (auto* boxes = dynamic_cast<TMessageBoxReporter*>(Services.Reporter.get()))
    boxes->ShowOver(FullScreen);
}

void TF_Pelmora::ShowPreviewMenu(const QPoint& Global) { OptionsMenu->Menu()->popup(Global); }

void TF_Pelmora::StepStamp(int Step) {
  const int count = ui->cb_stamps->count();
  if (count == 0) return;
  const int current = std::max(0, ui->cb_stamps->currentIndex());
  ui->cb_stamps->setCurrentIndex((current + Step + count) % count);
}
