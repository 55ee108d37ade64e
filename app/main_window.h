// The one window of Pelmora: camera and format lists, the live preview, the shutter.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

#include "booth/booth.h"
#include "booth/face_tracking.h"
#include "booth/photo_saving.h"
#include "booth_options.h"
#include "capture/capture_device.h"
#include "error_boundary.h"

class QLabel;
class QMenu;
class QShortcut;
class QTimer;
class TChoiceStore;
class TCountdown;
class TCountdownDigits;
class TFullScreenView;
class THaar;
class TLiveSearch;
class TOptionsMenu;
namespace Ui {
class TF_Pelmora;  // the form uic makes from resources/main_window.ui
}

// What the window is given from outside: where its devices come from, where its errors go, the
// folder of the shipped data (the cascade and the folder "stamps") and the user's stamps folder.
struct TWindowServices {
  std::shared_ptr<TDeviceSource> Devices;
  std::shared_ptr<TErrorReporter> Reporter;
  QString DataFolder;
  QString UserStamps;
};

class TF_Pelmora : public QWidget {
  Q_OBJECT

 public:
  explicit TF_Pelmora(TWindowServices Services, QWidget* Parent = nullptr);
  ~TF_Pelmora() override;

  // Read-only views for the program's tests.
  TGraphState GraphState() const;
  const THaar* Detector() const { return booth.Detector(); }
  // The picture the preview shows, which the shutter saves.
  const QImage& ShownPicture() const { return booth.Shown(); }
  const TMediaTypeList& MediaTypes() const { return *VideoMediaTypes; }
  const QStringList& DevicePositions() const { return *lb_video2; }
  int32_t PictureWidth() const { return w; }
  int32_t PictureHeight() const { return h; }
  // What the line over the preview says about the chosen camera (it stopped, failed, or sends
  // nothing good), or "" while it is live.
  QString CameraProblem() const { return CameraTrouble; }
  // Whether photos are being saved or wait to be.
  bool SavingPhotos() const { return PhotoSaving->Busy(); }

  // The booth's options (live preview, mirror, countdown, full screen, fewer stray stamps): the
  // preview's menu and its keys change them, the program sets them from the command line.
  const TBoothOptions& Options() const { return BoothOptions; }
  void SetOptions(const TBoothOptions& Options);
  // Restores the choices Store keeps (the options, the stamp and the zoom now, the camera and its
  // format at the first camera listing) and keeps every choice the user makes there from now on.
  void RememberChoicesIn(std::shared_ptr<TChoiceStore> Store);
  QMenu* PreviewMenu() const;
  // The full-screen view while the option is on, else none.
  TFullScreenView* FullScreenView() const;
  // The countdown's seconds left, 0 when none runs.
  int CountdownRemaining() const;
  // Pictures put into the preview since the window was made.
  int64_t PicturesShown() const { return ShownCount; }

 public slots:
  // Handlers, bound by name to their controls and timers.
  void Timer_FirstTimer();
  void lb_videoClick();
  void lb_mediaClick();
  void TimerGrabTimer();
  void ScrollBar1Change();
  void B_TakePictureClick();
  void VideoWindow1_Click();
  void TimerTakeTimer();
  void FirstFrameWatchTimer();
  void B_ShowClick();
  // The live preview's tick: shows each new frame with the stamps where the faces are now.
  void LiveTick();

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private slots:
  void CameraFailed(const TCaptureFault& Fault);
  void CamerasPlugged();
  void CameraUnplugged();
  void CameraReplugged();
  void CameraTroubled(const TCaptureFault& Trouble);
  // The chosen camera's formats, which it was still finding when it was chosen, are there.
  void CameraFormatsFound();
  // Shows the hint in the preview area while the cameras have been listed and none was found.
  void ShowNoCameraHint();

 private:
  void SetUpControls();
  void FormCreate();
  void FormDestroy();
  void ListVideoDevices();
  void ListMediaTypes();
  void StartPreview();
  // Drops the live preview's faces, its prepared frame and a search still running.
  void ForgetLiveFaces();
  void LoadStamps();
  // Adds Device at the end of VideoDevices, and of the camera list unless its name says capture.
  void AppendDevice(std::unique_ptr<TCaptureDevice> Device);
  // Adds the row of the device at Position of VideoDevices, unless its name says capture.
  void AppendRow(size_t Position);
  // The camera list's row of Device, or -1.
  int RowOf(const TCaptureDevice* Device) const;

  // The device at position lb_video2[selected row] of the current listing.
  TCaptureDevice& SelectedDevice() const;
  // StopGraph stops a built graph that is not stopped; ReleaseGraph lets a built graph go.
  void StopGraph();
  void ReleaseGraph();
  void SetSavePathText(const QString& Text);
  // A shot has been saved as Name, or could not be (Failure).
  void PhotoSaved(const QString& Name, const QString& Failure);
  // Shows Text on the line over the preview and in the status bar, and shows the picture as no
  // longer live (dimmed, not saved by the shutter); ClearCameraProblem takes both back.
  void ShowCameraProblem(const QString& Text);
  void ClearCameraProblem();
  void PlaceCameraProblemLine();
  QString PhotoFolder() const;
  void Guard(const std::function<void()>& Handler) noexcept;

  // The booth's options (main_window_options.cpp).
  void SetUpOptions();
  // Puts Picture into the preview (and the full-screen view).
  void ShowPicture(const QImage& Picture);
  // The shutter's photo, at once: what B_TakePictureClick does without a countdown.
  void TakePictureNow();
  // Starts the countdown instead of a photo when one is chosen; true when the shutter's press is
  // taken care of that way.
  bool CountDownFirst();
  void StopLivePreview();
  void ShowPreviewMenu(const QPoint& Global);
  void StepStamp(int Step);
  // Esc: cancels the countdown, else leaves full screen.
  void CancelOrLeave();
  void SetFullScreen(bool On);
  // The rows the first listing starts with: the remembered camera and format, else the first.
  int StartCameraRow() const;
  int StartFormatRow() const;
  void RememberCamera();

  TWindowServices Services;
  // The controls of the layout file, made by SetUpControls and named as in that file.
  std::unique_ptr<Ui::TF_Pelmora> ui;

  // Several names below come from the window's original design and are kept so that each part
  // of the window can be found by them, although they would be named otherwise today:
  // - VideoWindow1_: the capture graph's own video window, a hidden, empty widget here; a click on
  //   it would work as the shutter.
  // - lb_video2: the device positions behind the rows of lb_video, as text, row for row.
  // - w, h: the frame width and height of the format last started, 0 before the first.
  // - SavePath: the user's pictures folder; SavePath2: the name of the folder inside it that
  //   photos go to (PhotoFolder joins the two).
  QTimer* Timer_First = nullptr;
  QTimer* TimerGrab = nullptr;
  QTimer* TimerTake = nullptr;
  // Runs the frame timer's tick every few milliseconds after a graph starts, until a first frame
  // is shown (or the first regular tick is due), so that the preview does not stay empty for
  // most of TimerGrab's interval.
  QTimer* FirstFrameWatch = nullptr;
  int FirstFrameWatchTicks = 0;
  bool FrameShown = false;
  QWidget* VideoWindow1_ = nullptr;

  std::unique_ptr<TDeviceList> VideoDevices;
  std::unique_ptr<TMediaTypeList> VideoMediaTypes;
  std::unique_ptr<QStringList> lb_video2;
  int32_t w = 0;
  int32_t h = 0;
  QString SavePath;
  QString SavePath2;
  // The detector, the stamps and the picture shown. Stamp i of booth.Stamps() belongs to item
  // i + 1 of cb_stamps; item 0 is "no stamp".
  TBooth booth;
  // The device the capture graph is built for; none until the first build.
  TCaptureDevice* FilterGraph1 = nullptr;
  // Set by the first camera listing.
  bool CamerasListed = false;
  // Shown before its first paint, the window holds the first listing back until it has painted,
  // so that it never stands black while GStreamer looks for cameras.
  bool ListingWaitsForPaint = false;
  // Saves the shots off the window's thread, one after another.
  std::unique_ptr<TPhotoSaving> PhotoSaving;
  // The line over the preview that tells why no live picture shows, and its text ("" when none).
  QLabel* l_CameraTrouble = nullptr;
  QString CameraTrouble;
  // Where the focus went when the shutter was disabled for the slide, if the shutter had it.
  QPointer<QWidget> FocusWhileSliding;

  // The booth's options and what serves them.
  TBoothOptions BoothOptions;
  TOptionsMenu* OptionsMenu = nullptr;
  TCountdown* Countdown = nullptr;
  TCountdownDigits* CountdownDigits = nullptr;
  QPointer<TFullScreenView> FullScreen;
  QShortcut* EscapeKey = nullptr;
  std::shared_ptr<TChoiceStore> Choices;
  // Set while the first camera listing restores the remembered camera and format.
  bool RestoringChoices = false;
  QString LastPhoto;
  int64_t ShownCount = 0;
  // The live preview: its timer, its search, the stamps following the faces, and the frame and
  // search it last dealt with.
  QTimer* LiveTimer = nullptr;
  std::unique_ptr<TLiveSearch> LiveSearch;
  TFaceTracker Tracker;
  QElapsedTimer LiveClock;
  qint64 LiveFrameKey = 0;
  bool LiveFrameMirrored = false;
  bool LiveFrameSearched = false;
  qint64 LastLiveShow = 0;
  std::vector<TRect> LiveStampsShown;
  QSize LiveFrameSize;
  QImage LiveFrame;
};
