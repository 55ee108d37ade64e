// The booth's options and the small comforts around them: the preview's menu and keys, the
// mirror, the live preview, the countdown, full screen, the remembered choices, the stamp keys
// [ and ] and the zoom's percent.
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>

#include "countdown.h"
#include "full_screen.h"
#include "live_preview.h"
#include "main_window.h"
#include "options_menu.h"
#include "remembered_choices.h"
#include "ui_main_window.h"

namespace {

// How often the live preview looks for a new frame: a frame waits at most this long.
constexpr int LiveTickMilliseconds = 8;
// A camera's frames are drawn as they come. Without a new frame for this long (a camera file, a
// held camera), stamps that moved are drawn on the last frame again, at this pace.
constexpr qint64 StillFrameMilliseconds = 50;
// And a still frame is drawn again this often anyway, so that a change of stamp shows.
constexpr qint64 LiveRedrawMilliseconds = 300;

}  // namespace

void TF_Pelmora::SetUpOptions() {
  OptionsMenu = new TOptionsMenu(this);
  connect(OptionsMenu, &TOptionsMenu::Chosen, this, &TF_Pelmora::SetOptions);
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

  Countdown = new TCountdown(this);
  CountdownDigits = new TCountdownDigits(ui->ScrollBox1);
  connect(Countdown, &TCountdown::Changed, this, [this](int Remaining) {
    CountdownDigits->setGeometry(ui->ScrollBox1->viewport()->geometry());
    CountdownDigits->Show(Remaining);
    if (FullScreen) FullScreen->SetCountdown(Remaining);
    EscapeKey->setEnabled(Countdown->Running() || BoothOptions.FullScreen);
  });
  connect(Countdown, &TCountdown::Finished, this, &TF_Pelmora::TakePictureNow);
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

  // The zoom bar names its percent when the pointer rests on it.
  const auto zoomTip = [this] {
    ui->ScrollBar1->setToolTip(QStringLiteral("%1%").arg(ui->ScrollBar1->value()));
  };
  zoomTip();
  connect(ui->ScrollBar1, &QScrollBar::valueChanged, this, zoomTip);

  // A click on the thumbnail opens the last photo (eventFilter).
  ui->img_prev->installEventFilter(this);
  ui->img_prev->setCursor(Qt::PointingHandCursor);
  ui->img_prev->setToolTip(QStringLiteral("クリックすると最後の写真を開きます"));

  LiveTimer = new QTimer(this);
  LiveTimer->setObjectName(QStringLiteral("LiveTimer"));
  LiveTimer->setInterval(LiveTickMilliseconds);
  connect(LiveTimer, &QTimer::timeout, this, &TF_Pelmora::LiveTick);
  LiveSearch = std::make_unique<TLiveSearch>();
  LiveClock.start();
}

QMenu* TF_Pelmora::PreviewMenu() const { return OptionsMenu->Menu(); }

TFullScreenView* TF_Pelmora::FullScreenView() const { return FullScreen; }

int TF_Pelmora::CountdownRemaining() const { return Countdown->Remaining(); }

void TF_Pelmora::SetOptions(const TBoothOptions& Options) {
  const TBoothOptions old = BoothOptions;
  BoothOptions = Options;
  booth.SetMirror(Options.Mirror);
  booth.SetMinNeighbours(Options.MinNeighbours);
  if (Options.Live != old.Live) {
    if (Options.Live) {
      // The search runs beside the frames on a thread of its own: one thread is enough, and
      // helpers waiting for work would cost more than they give.
      booth.SetSearchThreads(1);
      ForgetLiveFaces();
      LiveTimer->start();
    } else {
      StopLivePreview();
      booth.SetSearchThreads(0);
    }
  }
  // Faces found in the unmirrored picture are on the other side of the mirrored one.
  else if (Options.Live && Options.Mirror != old.Mirror)
    ForgetLiveFaces();
  if (Options.CountdownSeconds == 0) Countdown->Cancel();
  if (Options.FullScreen != old.FullScreen) SetFullScreen(Options.FullScreen);
  EscapeKey->setEnabled(Countdown->Running() || Options.FullScreen);
  OptionsMenu->Show(Options);
  if (Choices) Choices->RememberOptions(Options);
}

void TF_Pelmora::ShowPicture(const QImage& Picture) {
  ui->ImgVideo->SetPicture(Picture);
  FrameShown = true;
  ++ShownCount;
  if (FullScreen) FullScreen->SetPicture(Picture);
}

void TF_Pelmora::StopLivePreview() {
  if (LiveTimer) LiveTimer->stop();
  ForgetLiveFaces();
}

void TF_Pelmora::ForgetLiveFaces() {
  // The detector is free again once a search still running is done; its faces are dropped.
  if (LiveSearch) LiveSearch->Wait();
  Tracker.Clear();
  LiveFrame = QImage();
}

void TF_Pelmora::LiveTick() {
  Guard([this] {
    if (GraphState() != TGraphState::Playing) return;
    const qint64 milliseconds = LiveClock.elapsed();
    const double now = static_cast<double>(milliseconds) / 1000.0;
    if (std::optional<std::vector<TRect>> found = LiveSearch->TakeFinished())
      Tracker.Update(*found, now);

    // Taken even while the camera is in trouble, so that the camera sees whether its frames
    // decode again; the dimmed picture stays until they do.
    std::optional<QImage> frame = FilterGraph1->NewestFrame();
    if (!frame || frame->width() <= 0 || !CameraTrouble.isEmpty()) return;
    // The camera hands over the same picture until a new frame arrives. Each frame, or the
    // mirror switched, is prepared once; faces of another frame size are no faces here.
    const qint64 key = frame->cacheKey();
    const bool newFrame =
        key != LiveFrameKey || BoothOptions.Mirror != LiveFrameMirrored || LiveFrame.isNull();
    if (frame->size() != LiveFrameSize) {
      Tracker.Clear();
      LiveFrameSize = frame->size();
    }
    if (newFrame) {
      LiveFrameKey = key;
      LiveFrameMirrored = BoothOptions.Mirror;
      LiveFrame = booth.Prepare(std::move(*frame));
      LiveFrameSearched = false;
    }
    // One search at a time, always on the newest frame not searched yet.
    if (!LiveSearch->Busy() && !LiveFrameSearched) {
      LiveFrameSearched = true;
      LiveSearch->Start(booth.FaceSearch(LiveFrame));
    }

    const qint64 sinceShown = milliseconds - LastLiveShow;
    std::vector<TRect> stamps = Tracker.Positions(now);
    const bool redraw = newFrame || sinceShown >= LiveRedrawMilliseconds ||
                        (stamps != LiveStampsShown && sinceShown >= StillFrameMilliseconds);
    if (!redraw) return;
    LastLiveShow = milliseconds;
    ShowPicture(booth.ShowWithFaces(LiveFrame, stamps, ui->cb_stamps->currentIndex() - 1));
    LiveStampsShown = std::move(stamps);
  });
}

bool TF_Pelmora::CountDownFirst() {
  // Without a picture the shutter does nothing, and so there is nothing to count down to.
  if (BoothOptions.CountdownSeconds <= 0 || GraphState() != TGraphState::Playing ||
      booth.Shown().isNull())
    return false;
  // A press while counting changes nothing.
  if (!Countdown->Running()) Countdown->Start(BoothOptions.CountdownSeconds);
  return true;
}

void TF_Pelmora::CancelOrLeave() {
  if (Countdown->Running()) {
    Countdown->Cancel();
    return;
  }
  if (BoothOptions.FullScreen) {
    TBoothOptions options = BoothOptions;
    options.FullScreen = false;
    SetOptions(options);
  }
}

void TF_Pelmora::SetFullScreen(bool On) {
  if (!On) {
    // Later, as the request may come from the view's own menu.
    if (FullScreen) FullScreen->deleteLater();
    FullScreen = nullptr;
    activateWindow();
    return;
  }
  if (!FullScreen) {
    FullScreen = new TFullScreenView(this);
    // As the shutter button: no second shot while the thumbnail slides.
    connect(FullScreen, &TFullScreenView::ShootAsked, this, [this] {
      if (ui->B_TakePicture->isEnabled()) B_TakePictureClick();
    });
    // Closed from outside (the window manager's close), full screen is over.
    connect(FullScreen, &TFullScreenView::Closed, this, [this] {
      if (!BoothOptions.FullScreen) return;
      TBoothOptions options = BoothOptions;
      options.FullScreen = false;
      SetOptions(options);
    });
    FullScreen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FullScreen, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { ShowPreviewMenu(FullScreen->mapToGlobal(At)); });
  }
  // The preview's picture: dimmed while the camera is in trouble.
  FullScreen->SetPicture(ui->ImgVideo->Picture());
  FullScreen->SetCountdown(Countdown->Remaining());
  // The screen's size is set too, for a display without a window manager to do it (a kiosk).
  FullScreen->setGeometry(screen()->geometry());
  FullScreen->showFullScreen();
  FullScreen->raise();
  FullScreen->activateWindow();
}

void TF_Pelmora::ShowPreviewMenu(const QPoint& Global) { OptionsMenu->Menu()->popup(Global); }

void TF_Pelmora::StepStamp(int Step) {
  const int count = ui->cb_stamps->count();
  if (count == 0) return;
  const int current = std::max(0, ui->cb_stamps->currentIndex());
  ui->cb_stamps->setCurrentIndex((current + Step + count) % count);
}

// ---- remembered choices -------------------------------------------------------------------------

void TF_Pelmora::RememberChoicesIn(std::shared_ptr<TChoiceStore> Store) {
  Choices = std::move(Store);
  SetOptions(Choices->Options(BoothOptions));

  const QString stamp = Choices->Value(ChoiceKeys::Stamp).toString();
  const int stampRow = stamp.isEmpty() ? -1 : ui->cb_stamps->findText(stamp, Qt::MatchExactly);
  if (stampRow >= 0) ui->cb_stamps->setCurrentIndex(stampRow);
  bool isNumber = false;
  const int zoom = Choices->Value(ChoiceKeys::Zoom).toString().toInt(&isNumber);
  if (isNumber && zoom >= ui->ScrollBar1->minimum() && zoom <= ui->ScrollBar1->maximum())
    ui->ScrollBar1->setValue(zoom);

  connect(ui->cb_stamps, &QComboBox::currentIndexChanged, this, [this](int Row) {
    if (Row >= 0) Choices->Remember(ChoiceKeys::Stamp, ui->cb_stamps->itemText(Row));
  });
  // The zoom is written once a drag ends, not at each of its steps.
  connect(ui->ScrollBar1, &QScrollBar::valueChanged, this, [this](int Zoom) {
    if (!ui->ScrollBar1->isSliderDown()) Choices->Remember(ChoiceKeys::Zoom, Zoom);
  });
  connect(ui->ScrollBar1, &QScrollBar::sliderReleased, this,
          [this] { Choices->Remember(ChoiceKeys::Zoom, ui->ScrollBar1->value()); });
}

int TF_Pelmora::StartCameraRow() const {
  if (!RestoringChoices || !Choices) return 0;
  const QString identity = Choices->Value(ChoiceKeys::CameraId).toString();
  const QString name = Choices->Value(ChoiceKeys::CameraName).toString();
  // By the system's identity first, which tells two cameras of one name apart; then by name.
  for (int row = 0; row < lb_video2->size(); ++row) {
    const auto position = static_cast<size_t>(lb_video2->at(row).toInt());
    if (!identity.isEmpty() && position < VideoDevices->size() &&
        (*VideoDevices)[position]->Identity() == identity)
      return row;
  }
  for (int row = 0; row < ui->lb_video->count(); ++row)
    if (!name.isEmpty() && ui->lb_video->item(row)->text() == name) return row;
  return 0;
}

int TF_Pelmora::StartFormatRow() const {
  if (!RestoringChoices || !Choices || ui->lb_video->currentRow() < 0) return 0;
  // The format belongs to the camera it was chosen for.
  const QString identity = Choices->Value(ChoiceKeys::CameraId).toString();
  const QString name = Choices->Value(ChoiceKeys::CameraName).toString();
  const TCaptureDevice& device = SelectedDevice();
  if (device.Identity() != identity && ui->lb_video->currentItem()->text() != name) return 0;
  const QString format = Choices->Value(ChoiceKeys::Format).toString();
  for (size_t row = 0; row < VideoMediaTypes->size(); ++row)
    if ((*VideoMediaTypes)[row].Description == format) return static_cast<int>(row);
  return 0;
}

void TF_Pelmora::RememberCamera() {
  if (!Choices || ui->lb_video->currentRow() < 0) return;
  Choices->Remember(ChoiceKeys::CameraId, SelectedDevice().Identity());
  Choices->Remember(ChoiceKeys::CameraName, ui->lb_video->currentItem()->text());
  const int format = ui->lb_media->currentRow();
  if (format >= 0 && static_cast<size_t>(format) < VideoMediaTypes->size())
    Choices->Remember(ChoiceKeys::Format,
                      (*VideoMediaTypes)[static_cast<size_t>(format)].Description);
}
