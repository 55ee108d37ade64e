// The camera session: which cameras there are, the one chosen and its formats, and the one that
// plays. It lists the machine's cameras, starts the chosen one in the chosen format, follows
// hot-plug, and tells of a camera's trouble and its recovery as values; a camera that stopped
// plays again by itself when it comes back, unless the user chose another meanwhile.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "booth/camera_list.h"
#include "booth/format_list.h"
#include "capture/capture_device.h"
#include "capture/capture_fault.h"

// The camera and format a listing should choose when they are there (the remembered ones).
struct TCameraChoice {
  QString Identity;
  QString Name;
  QString Format;
};

class TCameraSession : public QObject {
  Q_OBJECT

 public:
  // Devices is where the cameras come from; it must outlive the session.
  explicit TCameraSession(TDeviceSource& Devices, QObject* Parent = nullptr);
  ~TCameraSession() override;

  TCameraList& Cameras() { return fCameras; }
  const TCameraList& Cameras() const { return fCameras; }
  bool Listed() const { return fListed; }
  // Lists the machine's cameras and starts the first one, or Preferred's camera in its format
  // when it is there. Throws when the camera chosen cannot play (the listing itself stands).
  void List(const TCameraChoice& Preferred = {});
  // The user chose camera Row, or format Row of the chosen camera. Throw when it cannot play. The
  // greyed row of an unplugged camera leaves the one playing as it was.
  void ChooseCamera(int Row);
  void ChooseFormat(int Row);

  const TMediaTypeList& Formats() const { return fFormats.Types(); }
  // The same formats as a list model, for a view.
  TFormatList& FormatList() { return fFormats; }
  int FormatRow() const { return fFormatRow; }
  // The camera the frames come from (the last one started), or none.
  TCaptureDevice* Playing() const { return fGraph; }
  TGraphState State() const;
  // The size of the format last started, 640 x 480 before the first.
  int32_t PictureWidth() const { return fWidth; }
  int32_t PictureHeight() const { return fHeight; }
  // What is chosen now, to be remembered.
  TCameraChoice Choice() const;

  // Stops and lets go of the camera, at the window's end.
  void Close();

 signals:
  // The camera of Row is the chosen one now (the listing, a plug-in, a camera back, or the
  // camera that stays when another could not be opened).
  void CameraChosen(int Row);
  // The chosen camera's format list changed; FormatRow is the one chosen.
  void FormatsChanged();
  // The user's own choice of camera or format, to be remembered.
  void ChoiceMade();
  // The preview stops (another camera or format is about to start, or the list is read anew).
  void Stopping();
  // Camera plays from now on in a format of Width x Height.
  void Started(TCaptureDevice* Camera, int Width, int Height);
  // The camera playing is in trouble (Fault), or over it (Recovered).
  void Troubled(const TCaptureFault& Fault);
  void Recovered();
  // The stream of the camera playing has ended for Fault: it plays again by itself when it
  // comes back. Failed follows.
  void StreamEnded(const TCaptureFault& Fault);
  // A camera failed or went (the one playing or another), for a message.
  void Failed(const TCaptureFault& Fault);
  // What an answer to the machine (a plug-in, a camera back) threw, in words for a box.
  void Message(const QString& Text);

 private:
  // Runs Handler from the event loop: what it throws becomes a Message.
  void Guarded(const std::function<void()>& Handler);
  void ListFormats(const TCameraChoice& Preferred);
  void Start();
  void StopGraph();
  void ReleaseGraph();
  // The camera of the chosen row; throws when the row holds none.
  TCaptureDevice& ChosenDevice() const;
  void Plugged();
  void CameraFailed(TCaptureDevice* Device, const TCaptureFault& Fault);
  void CameraTroubled(TCaptureDevice* Device, const TCaptureFault& Trouble);
  void CameraBack(int Row);
  void FormatsFound(TCaptureDevice* Device);

  TDeviceSource& fDevices;
  TCameraList fCameras;
  TFormatList fFormats;
  int fFormatRow = -1;
  TCaptureDevice* fGraph = nullptr;
  bool fListed = false;
  // The camera that was playing when it went: it plays again when it comes back, unless the
  // user chose another meanwhile.
  TCaptureDevice* fResumeWhenBack = nullptr;
  int32_t fWidth = 640;
  int32_t fHeight = 480;
};
