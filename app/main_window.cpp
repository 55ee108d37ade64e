// The window's construction, start-up and tear-down.
#include "main_window.h"
#include "full_screen.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

#include <exception>
#include <memory>
#include <stdexcept>

#include "caption_fit.h"
#include "data_folders.h"
#include "language.h"
#include "pelmora/haar.h"
#include "visual_style.h"
#include "widgets/dock.h"
#include "window_font.h"
#include "window_messages.h"

namespace {

constexpr int WindowFontPixels = 15;
constexpr int FormatListFontPixels = 13;
constexpr int MaxVisibleStamps = 20;
constexpr int MinimumFormatMargin = 8;
constexpr int MinimumPreviewHeight = 160;
// What the window manager's frame and title bar may take around the window.
constexpr int FrameAllowance = 24;

QTimer* MakeTimer(QObject* Owner, const char* Name, int Interval, bool Enabled) {
  auto* timer = new QTimer(Owner);
  timer->setObjectName(QLatin1String(Name));
  timer->setInterval(Interval);
  if (Enabled) timer->start();
  return timer;
}

}  // namespace

TF_Pelmora::TF_Pelmora(TWindowServices Services, QWidget* Parent)
    : QWidget(Parent),
      Services(std::move(Services)),
      booth(std::make_unique<TBoothCore>(*this->Services.Devices)) {
  SetUpControls();
  ShowCore();
  Guard([this] { FormCreate(); });
}

TF_Pelmora::~TF_Pelmora() {
  Guard([this] { FormDestroy(); });
  // The controls are deleted after this, when ui is gone already; the core's reports must no
  // longer reach them.
  booth->disconnect(this);
  booth->Cameras().disconnect(this);
  // Nor may the lists show the core's models once the core is gone.
  ui->lb_video->setModel(nullptr);
  ui->lb_media->setModel(nullptr);
}

void TF_Pelmora::ApplyWindowFont() {
  const QString language = SpokenLanguage();
  QFont application = QApplication::font();
  application.setFamilies(WindowFontFamilies(language));
  QApplication::setFont(application);
  setFont(WindowFont(WindowFontPixels, language));
  ui->lb_media->setFont(WindowFont(FormatListFontPixels, language));
}

void TF_Pelmora::SetUpControls() {
  ui = std::make_unique<Ui::TF_Pelmora>();
  ui->setupUi(this);
  ApplyWindowFont();
  // The photo folder's label sizes itself to its text instead, and the hint wraps its lines.
  for (QLabel* caption : findChildren<QLabel*>()) {
    if (caption != ui->l_SavePath && !caption->wordWrap()) FitCaptionWidth(*caption);
  }

  // A long camera name ends in "…" and shows whole in its tooltip, instead of a horizontal scroll
  // bar that would take a quarter of the list's height.
  ui->lb_video->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui->lb_video->setTextElideMode(Qt::ElideRight);
  // Every stamp shows in the drop-down without scrolling, up to this many.
  ui->cb_stamps->setMaxVisibleItems(MaxVisibleStamps);
  // The window never gets so small that a control is cut off: the top row keeps the camera list,
  // the format list up to the stamp list's right edge and the buttons; below it, the zoom bar
  // and some of the preview.
  setMinimumSize(ui->Panel1->width() + ui->cb_stamps->geometry().right() + 1 + MinimumFormatMargin +
                     ui->Panel4->width() + 2,
                 ui->Panel1_Top->height() + ui->Panel3->height() + MinimumPreviewHeight +
                     ui->StatusBar1->height() + 2);

  // The zoom starts where the layout puts the zoom bar.
  Zoom = ui->ScrollBar1->value();

  // The shutter has the focus at start, so that Space takes a photo straight away.
  ui->B_TakePicture->setFocus();

  // The hint lies over the preview while no camera is listed; clicks go through it.
  ui->l_NoCamera->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The line over the preview for a camera in trouble; clicks go through it.
  l_CameraTrouble = new QLabel(ui->Panel5);
  l_CameraTrouble->setObjectName(QStringLiteral("l_CameraTrouble"));
  l_CameraTrouble->setWordWrap(true);
  l_CameraTrouble->setAlignment(Qt::AlignCenter);
  l_CameraTrouble->setMargin(6);
  l_CameraTrouble->setStyleSheet(
      QStringLiteral("background-color: rgba(0, 0, 0, 170); color: white;"));
  l_CameraTrouble->setAttribute(Qt::WA_TransparentForMouseEvents);
  l_CameraTrouble->hide();

  // The capture graph's video window never shows a picture here; it stays a hidden, empty place.
  VideoWindow1_ = new QWidget(ui->ScrollBox1->viewport());
  VideoWindow1_->setObjectName(QStringLiteral("VideoWindow1_"));
  VideoWindow1_->setGeometry(3, 111, 0, 10);
  VideoWindow1_->setFocusPolicy(Qt::NoFocus);
  VideoWindow1_->hide();
  // A click on it works as the shutter, should it ever receive one.
  VideoWindow1_->installEventFilter(this);
  // Space and Enter on the preview work as the shutter.
  ui->ScrollBox1->installEventFilter(this);
  ui->ImgVideo->installEventFilter(this);

  Timer_First = MakeTimer(this, "Timer_First", 1, true);
  TimerGrab = MakeTimer(this, "TimerGrab", 300, true);
  TimerTake = MakeTimer(this, "TimerTake", 20, false);
  // Timers are no widgets, so the layout file cannot bind them.
  connect(Timer_First, &QTimer::timeout, this, &TF_Pelmora::Timer_FirstTimer);
  connect(TimerGrab, &QTimer::timeout, this, &TF_Pelmora::TimerGrabTimer);
  connect(TimerTake, &QTimer::timeout, this, &TF_Pelmora::TimerTakeTimer);

  SetUpOptions();
  SetUpRecording();
  SetUpHelp();
}

void TF_Pelmora::ShowCore() {
  ShowLists();
  connect(booth.get(), &TBoothCore::PictureChanged, this, &TF_Pelmora::ShowPicture);
  connect(booth.get(), &TBoothCore::PictureSizeChanged, this, &TF_Pelmora::FitPreview);
  connect(booth.get(), &TBoothCore::Status, this, &TF_Pelmora::ShowStatus);
  connect(booth.get(), &TBoothCore::Message, this,
          [this](const QString& Text) { Services.Reporter->Report(Text); });
  connect(booth.get(), &TBoothCore::ShotTaken, this, &TF_Pelmora::ShowShot);
  connect(booth.get(), &TBoothCore::OptionsChanged, this, &TF_Pelmora::ShowOptions);
}

void TF_Pelmora::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  DockChildren(this, rect());
  PlaceCameraProblemLine();
  PlaceRecordingMark();
  if (booth->Options().FitToWindow) FitPreview();
}

void TF_Pelmora::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!FittedToScreen) FitToScreen();
  if (!booth->CamerasListed() && Timer_First->isActive()) {
    Timer_First->stop();
    ListingWaitsForPaint = true;
  }
}

void TF_Pelmora::FitToScreen() {
  FittedToScreen = true;
  // At a large scale factor the window of the layout, and even its minimum, may be larger than
  // the screen: then both shrink to the room the screen has, less the window's frame.
  const QSize screen = this->screen()->availableGeometry().size();
  const QSize room = screen - QSize(FrameAllowance, 2 * FrameAllowance);
  if (minimumWidth() > screen.width() || minimumHeight() > screen.height())
    setMinimumSize(minimumSize().boundedTo(room));
  if (width() > screen.width() || height() > screen.height()) resize(size().boundedTo(room));
}

void TF_Pelmora::paintEvent(QPaintEvent* Event) {
  QWidget::paintEvent(Event);
  // The tick comes after this paint has reached the screen.
  if (ListingWaitsForPaint) {
    ListingWaitsForPaint = false;
    Timer_First->start();
  }
}

void TF_Pelmora::FormCreate() {
  QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // Never a photo folder at the root of the file system.
  if (pictures.isEmpty()) pictures = QDir::home().filePath(QStringLiteral("Pictures"));
  booth->SetPhotoFolder(pictures, QStringLiteral("Pelmora"));
  SetSavePathText(QDir::toNativeSeparators(booth->PhotoFolder()));
  ShowRecentPhotos();

  // Without a detector the camera still runs, only without faces: the failure is reported once
  // the stamps are listed.
  std::exception_ptr detectorFailure;
  QStringList stampErrors;
  try {
    stampErrors = booth->Create(Services.DataFolder, Services.UserStamps);
  } catch (...) {
    detectorFailure = std::current_exception();
  }
  // Each item is remembered by a name that does not change with the language: a stamp by its
  // file's, "no stamp" by its Japanese caption. The shipped stamps' names are shown translated.
  ui->cb_stamps->setItemData(0, NoStampKey);
  for (const TStamp& one : booth->Booth().Stamps())
    ui->cb_stamps->addItem(WindowText::StampName(one.ItemText), one.ItemText);
  ui->cb_stamps->setCurrentIndex(booth->StampItem());
  connect(ui->cb_stamps, &QComboBox::currentIndexChanged, this, [this](int Item) {
    Guard([this, Item] { booth->ChooseStampItem(Item, ui->cb_stamps->itemData(Item).toString()); });
  });
  // A broken file is left out rather than ending the loading; each one is named once.
  if (!stampErrors.isEmpty()) Services.Reporter->Report(stampErrors.join(QLatin1Char('\n')));
  if (detectorFailure) std::rethrow_exception(detectorFailure);
}

void TF_Pelmora::FormDestroy() { booth->Close(); }

void TF_Pelmora::SetSavePathText(const QString& Text) {
  // The label sizes itself to its text.
  ui->l_SavePath->setText(Text);
  ui->l_SavePath->resize(ui->l_SavePath->sizeHint().width(), ui->l_SavePath->height());
}

void TF_Pelmora::Guard(const std::function<void()>& Handler) noexcept {
  RunGuarded(*Services.Reporter, Handler);
}
