// The window's construction, start-up and tear-down.
#include "main_window.h"
#include "full_screen.h"
#include "ui_main_window.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

#include <exception>
#include <future>
#include <memory>
#include <stdexcept>

#include "caption_fit.h"
#include "capture/capture_messages.h"
#include "data_folders.h"
#include "imaging/photo_file.h"
#include "live_preview.h"
#include "pelmora/haar.h"
#include "widgets/dock.h"
#include "window_messages.h"

namespace {

constexpr int WindowFontPixels = 15;
constexpr int FormatListFontPixels = 13;
constexpr int FirstFrameWatchInterval = 10;
constexpr int MaxVisibleStamps = 20;
constexpr int MinimumFormatMargin = 8;
constexpr int MinimumPreviewHeight = 160;

QFont JapaneseFont(int Pixels) {
  QFont font;
  // Proportional kana keep the captions nearly within the places the layout gives them.
  font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans CJK JP")});
  font.setPixelSize(Pixels);
  return font;
}

QTimer* MakeTimer(QObject* Owner, const char* Name, int Interval, bool Enabled) {
  auto* timer = new QTimer(Owner);
  timer->setObjectName(QLatin1String(Name));
  timer->setInterval(Interval);
  if (Enabled) timer->start();
  return timer;
}

}  // namespace

TF_Pelmora::TF_Pelmora(TWindowServices Services, QWidget* Parent)
    : QWidget(Parent), Services(std::move(Services)) {
  SetUpControls();
  PhotoSaving = std::make_unique<TPhotoSaving>(
      [this](const QString& Name, const QString& Failure) { PhotoSaved(Name, Failure); });
  connect(this->Services.Devices.get(), &TDeviceSource::Plugged, this, &TF_Pelmora::CamerasPlugged);
  Guard([this] { FormCreate(); });
}

TF_Pelmora::~TF_Pelmora() {
  Guard([this] { FormDestroy(); });
  // The controls are deleted after this, when ui is gone already; the camera list then reports
  // its rows going, which must no longer reach the hint.
  ui->lb_video->model()->disconnect(this);
}

void TF_Pelmora::SetUpControls() {
  ui = std::make_unique<Ui::TF_Pelmora>();
  ui->setupUi(this);
  setFont(JapaneseFont(WindowFontPixels));
  ui->lb_media->setFont(JapaneseFont(FormatListFontPixels));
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

  // The shutter has the focus at start, so that Space takes a photo straight away.
  ui->B_TakePicture->setFocus();

  // The hint lies over the preview while no camera is listed; clicks go through it. It follows
  // every change of the camera list, whoever makes it.
  ui->l_NoCamera->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(ui->lb_video->model(), signal, this, &TF_Pelmora::ShowNoCameraHint);
  }
  connect(ui->lb_video->model(), &QAbstractItemModel::modelReset, this,
          &TF_Pelmora::ShowNoCameraHint);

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

  Timer_First = MakeTimer(this, "Timer_First", 1, true);
  TimerGrab = MakeTimer(this, "TimerGrab", 300, true);
  TimerTake = MakeTimer(this, "TimerTake", 20, false);
  FirstFrameWatch = MakeTimer(this, "FirstFrameWatch", FirstFrameWatchInterval, false);
  // Timers are no widgets, so the layout file cannot bind them.
  connect(Timer_First, &QTimer::timeout, this, &TF_Pelmora::Timer_FirstTimer);
  connect(TimerGrab, &QTimer::timeout, this, &TF_Pelmora::TimerGrabTimer);
  connect(TimerTake, &QTimer::timeout, this, &TF_Pelmora::TimerTakeTimer);
  connect(FirstFrameWatch, &QTimer::timeout, this, &TF_Pelmora::FirstFrameWatchTimer);

  SetUpOptions();
}

void TF_Pelmora::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  DockChildren(this, rect());
  PlaceCameraProblemLine();
}

void TF_Pelmora::PlaceCameraProblemLine() {
  // Across the top of the preview area, as high as its text needs.
  const QRect area = ui->ScrollBox1->geometry();
  l_CameraTrouble->setGeometry(area.x(), area.y(), area.width(),
                               l_CameraTrouble->heightForWidth(area.width()));
  l_CameraTrouble->raise();
}

void TF_Pelmora::ShowCameraProblem(const QString& Text) {
  CameraTrouble = Text;
  l_CameraTrouble->setText(Text);
  PlaceCameraProblemLine();
  l_CameraTrouble->show();
  ui->StatusBar1->showMessage(Text);
  // The last picture stays, dimmed, so that it does not pass for a live one; the shutter has
  // nothing to save.
  QImage dimmed = ui->ImgVideo->Picture();
  if (!dimmed.isNull()) {
    QPainter painter(&dimmed);
    painter.fillRect(dimmed.rect(), QColor(0, 0, 0, 150));
  }
  ui->ImgVideo->SetPicture(dimmed);
  if (FullScreen) FullScreen->SetPicture(dimmed);
  booth.ForgetShown();
}

void TF_Pelmora::ClearCameraProblem() {
  if (CameraTrouble.isEmpty()) return;
  if (ui->StatusBar1->currentMessage() == CameraTrouble) ui->StatusBar1->clearMessage();
  CameraTrouble.clear();
  l_CameraTrouble->hide();
}

void TF_Pelmora::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!CamerasListed && Timer_First->isActive()) {
    Timer_First->stop();
    ListingWaitsForPaint = true;
  }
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
  // Without a detector the camera still runs, only without faces: the failure is reported once
  // the other start-up steps are done.
  // The cascade is read on a thread of its own while the stamps are decoded here.
  const QString cascadeFile = QDir(Services.DataFolder).filePath(QLatin1String(CascadeFileName));
  std::future<std::unique_ptr<THaar>> detector =
      std::async(std::launch::async, [file = QDir::toNativeSeparators(cascadeFile).toStdString()] {
        return std::make_unique<THaar>(file);
      });

  VideoMediaTypes = std::make_unique<TMediaTypeList>();
  lb_video2 = std::make_unique<QStringList>();
  w = 640;
  h = 480;

  SavePath = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // Never a photo folder at the root of the file system.
  if (SavePath.isEmpty()) SavePath = QDir::home().filePath(QStringLiteral("Pictures"));
  SavePath2 = QStringLiteral("Pelmora");
  SetSavePathText(QDir::toNativeSeparators(PhotoFolder()));
  // What a save killed halfway left behind, hidden in the photo folder, goes now.
  RemoveLeftoverTemporaries(PhotoFolder());

  // A failure here leaves the detector's thread to finish: the future waits for it.
  LoadStamps();

  try {
    booth.SetDetector(detector.get());
  } catch (const std::exception& failure) {
    // The detector's own text names the file and what is wrong with it.
    throw std::runtime_error(
        WindowText::CascadeUnreadable(QString::fromUtf8(failure.what())).toStdString());
  }
}

void TF_Pelmora::FormDestroy() {
  // A live search still running uses the detector, which goes below.
  StopLivePreview();
  StopGraph();
  ReleaseGraph();
  VideoMediaTypes.reset();
  lb_video2.reset();
  booth.Clear();
}

void TF_Pelmora::SetSavePathText(const QString& Text) {
  // The label sizes itself to its text.
  ui->l_SavePath->setText(Text);
  ui->l_SavePath->resize(ui->l_SavePath->sizeHint().width(), ui->l_SavePath->height());
}

QString TF_Pelmora::PhotoFolder() const { return SavePath + QLatin1Char('/') + SavePath2; }

TGraphState TF_Pelmora::GraphState() const {
  return FilterGraph1 ? FilterGraph1->State() : TGraphState::Uninitialized;
}

void TF_Pelmora::StopGraph() {
  const TGraphState state = GraphState();
  if (state != TGraphState::Uninitialized && state != TGraphState::Stopped) FilterGraph1->Stop();
}

void TF_Pelmora::ReleaseGraph() {
  if (GraphState() != TGraphState::Uninitialized) FilterGraph1->Release();
}

void TF_Pelmora::Guard(const std::function<void()>& Handler) noexcept {
  RunGuarded(*Services.Reporter, Handler);
}

void TF_Pelmora::ShowNoCameraHint() {
  // Before the first listing the list is empty too, but nothing has been looked for yet.
  ui->l_NoCamera->setVisible(CamerasListed && ui->lb_video->count() == 0);
}

void TF_Pelmora::CameraFailed(const TCaptureFault& Fault) {
  const QString reason = CaptureMessage(Fault);
  // The chosen camera's stream has ended: what it showed stays dimmed, with the reason over it.
  if (sender() == FilterGraph1 && GraphState() != TGraphState::Playing) ShowCameraProblem(reason);
  Services.Reporter->Report(reason);
}

void TF_Pelmora::CameraTroubled(const TCaptureFault& Trouble) {
  const QString text = CaptureMessage(Trouble);
  if (sender() != FilterGraph1 || GraphState() != TGraphState::Playing) return;
  if (text.isEmpty())
    ClearCameraProblem();
  else
    ShowCameraProblem(text);
}
