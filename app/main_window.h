// The one window of Pelmora: camera and format lists, the preview, the shutter. It shows what the
// booth's core (booth/booth_core.h) gives and forwards what the user does; the booth's state and
// schedule are the core's.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "booth/booth_core.h"
#include "booth/file_trash.h"
#include "capture/capture_device.h"
#include "error_boundary.h"

class QAction;
class QLabel;
class QMenu;
class QShortcut;
class QTimer;
class TCountdownDigits;
class TPreviewFlash;
class TFullScreenView;
class THaar;
class TOptionsMenu;
class TRecentPhotosView;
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

// The remembered name of the stamp list's first item, "no stamp", in every language.
inline const QString NoStampKey = QStringLiteral("スタンプなし");

class TF_Pelmora : public QWidget {
  Q_OBJECT

 public:
  explicit TF_Pelmora(TWindowServices Services, QWidget* Parent = nullptr);
  ~TF_Pelmora() override;

  // The booth this window shows.
  TBoothCore& Core() { return *booth; }
  const TBoothCore& Core() const { return *booth; }

  // Read-only views for the program's tests.
  TGraphState GraphState() const { return booth->GraphState(); }
  const THaar* Detector() const { return booth->Booth().Detector(); }
  // The picture the shutter saves: the live picture shown, none while the camera is in trouble.
  QImage ShownPicture() const { return booth->Shown().Saveable(); }
  const TMediaTypeList& MediaTypes() const { return booth->MediaTypes(); }
  int32_t PictureWidth() const { return booth->PictureWidth(); }
  int32_t PictureHeight() const { return booth->PictureHeight(); }
  // What the line over the preview says about the chosen camera, or "" while it is live.
  QString CameraProblem() const { return TroubleText(); }
  bool SavingPhotos() const { return booth->SavingPhotos(); }
  const TBoothOptions& Options() const { return booth->Options(); }
  void SetOptions(const TBoothOptions& Options);
  // Restores the choices kept in File and keeps every choice the user makes there from now on.
  void RememberChoicesIn(const QString& File);
  QMenu* PreviewMenu() const;
  // The full-screen view while the option is on, else none.
  TFullScreenView* FullScreenView() const;
  int CountdownRemaining() const { return booth->CountdownRemaining(); }
  // Starts (On) or stops recording a clip, as the menu's entry does.
  void Record(bool On);
  bool Recording() const { return booth->Recording(); }
  // Starts recording as soon as the first camera picture shows (for a kiosk).
  void RecordAtFirstFrame();
  // Pictures put into the preview since the window was made.
  int64_t PicturesShown() const { return ShownCount; }
  // The photos the recent list beside the preview shows, top first.
  QStringList RecentPhotos() const;

 public slots:
  // Handlers, bound by name to their controls and timers.
  void Timer_FirstTimer();
  void lb_videoClick();
  void lb_mediaClick();
  void TimerGrabTimer();
  // The zoom bar moved to Position (percent).
  void ScrollBar1Change(int Position);
  void B_TakePictureClick();
  void VideoWindow1_Click();
  void TimerTakeTimer();
  void B_ShowClick();

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // A new language installed: every text of the window and its menu is made again.
  void changeEvent(QEvent* Event) override;

 private:
  void SetUpControls();
  void ShowCore();
  void FormCreate();
  void FitToScreen();
  void FormDestroy();
  void Guard(const std::function<void()>& Handler) noexcept;

  // What the core gives, shown (main_window_lists.cpp, main_window_preview.cpp): the camera and
  // format lists are views on the core's models.
  void ShowLists();
  void ShowChosenCamera();
  // The preview's size for the zoom, or fitted to the window when that option is on.
  void FitPreview();
  void ShowPicture(const QImage& Picture, const TCaptureFault& Trouble);
  // Why the picture shown is not live, in the user's words; "" while it is.
  QString TroubleText() const;
  void ShowStatus(const QString& Text);
  void PlaceCameraProblemLine();
  void ShowNoCameraHint();
  void ShowShot(const QImage& Picture);
  // A burst's strip is saved: its thumbnail slides as a photo's does.
  void ShowStrip(const QImage& Strip);
  void StartSlide(const QImage& Picture);
  void PlaceSlide(int Top);
  // The slide ends: the shutter works again.
  void EndSlide();
  // The oldest shot's save ended; a shot that was not saved leaves the slide.
  void ShotAnswered(bool Saved);
  // The recent photos, listed again (at start and after each save).
  void ShowRecentPhotos();
  void OpenPhoto(const QString& Path);
  void SetSavePathText(const QString& Text);

  // The preview's menu, its keys, the countdown's digits and full screen
  // (main_window_options.cpp).
  void SetUpOptions();
  void ShowOptions(const TBoothOptions& Options);
  void ShowPreviewMenu(const QPoint& Global);
  void StepStamp(int Step);
  // Esc: cancels the countdown, else leaves full screen.
  void CancelOrLeave();
  void SetFullScreen(bool On);
  void ReturnFocusToShutter();
  // The red mark and the clip's time over the preview (main_window_recording.cpp).
  void SetUpRecording();
  void ShowRecording(bool On);
  void ShowRecordingTime(int Seconds);
  void PlaceRecordingMark();
  // The help entry and F1 (main_window_language.cpp); the window's texts in the language
  // installed now; the language chosen in the menu, installed at once.
  void SetUpHelp();
  void RetranslateWindow();
  // The fonts of the window, its menus and its message boxes, in the faces of the language spoken.
  void ApplyWindowFont();
  void ApplyLanguage(const QString& Language);
  // Whether the camera of Row may be chosen: while a clip is recorded, which another camera
  // would end, only when the user says so.
  bool CameraSwitchAllowed(int Row);

  TWindowServices Services;
  std::unique_ptr<TBoothCore> booth;
  // The controls of the layout file, made by SetUpControls and named as in that file.
  std::unique_ptr<Ui::TF_Pelmora> ui;

  QTimer* Timer_First = nullptr;
  QTimer* TimerGrab = nullptr;
  QTimer* TimerTake = nullptr;
  // VideoWindow1_ keeps the name of the capture graph's own video window: a hidden, empty widget
  // here; a click on it would work as the shutter.
  QWidget* VideoWindow1_ = nullptr;
  // The line over the preview that tells why no live picture shows.
  QLabel* l_CameraTrouble = nullptr;
  // The red mark and the time of the clip being recorded, over the preview's corner.
  QLabel* l_Recording = nullptr;
  TOptionsMenu* OptionsMenu = nullptr;
  TCountdownDigits* CountdownDigits = nullptr;
  QPointer<TFullScreenView> FullScreen;
  TRecentPhotosView* RecentPhotosView = nullptr;
  // The shots whose saves have not answered yet, oldest first, by their numbers; the number of
  // the shot the slide shows (0 for a strip); the picture of the newest photo (or strip) that is
  // saved, which the slide shows again when the shot it shows is not saved.
  std::deque<std::pair<int64_t, QImage>> UnsavedShots;
  int64_t ShotsTaken = 0;
  int64_t SlidingShot = 0;
  QImage SavedSlide;
  // A thumbnail slides up (the shutter waits for its end), its top this far down the strip.
  bool Sliding = false;
  int SlideTop = 0;
  // The preview's zoom in percent, as the zoom bar shows it.
  int Zoom = 0;
  // What the preview shows, as the core last gave it: the picture and, while the camera is in
  // trouble, why it is not live.
  QImage PictureShown;
  TCaptureFault PictureTrouble;
  QShortcut* EscapeKey = nullptr;
  // The white flash over the preview at each shot, unless switched off.
  TPreviewFlash* PreviewFlash = nullptr;
  QAction* HelpAction = nullptr;

  // Shown before its first paint, the window holds the first listing back until it has painted,
  // so that it never stands black while GStreamer looks for cameras.
  bool ListingWaitsForPaint = false;
  bool FittedToScreen = false;
  int64_t ShownCount = 0;

  // The recent list's files shown in their folder, copied, moved to the trash and back
  // (main_window_gallery.cpp).
  void SetUpGallery();
  void ShowInFolder(const QString& Path);
  void Copy(const QString& Path);
  void Trash(const QString& Path);
  // Puts the file moved to the trash last back, while the status bar offers it.
  void Undo();
  void OfferUndo(bool On);
  // The status bar's link that undoes the last move to the trash, and its key, Ctrl+Z.
  QLabel* l_Undo = nullptr;
  QShortcut* UndoKey = nullptr;
  QTimer* UndoTimer = nullptr;
  TTrashedFile Trashed;
};
