// Program start: the application object, the visual style, the window, the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <memory>

#include "capture/machine_devices.h"
#include "first_frame_report.h"
#include "imaging/picture_reading.h"
#include "main_window.h"
#include "screenshot.h"
#include "visual_style.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  // Camera files of up to 201 megapixels are read; Qt alone would refuse an 8000 x 6000 photo.
  AllowLargePictures();
  QApplication::setApplicationName(QStringLiteral("Pelmora"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pelmora.png")));

  QCommandLineParser Options;
  Options.setApplicationDescription(QStringLiteral("Webcam photo booth that puts stamps around faces."));
  Options.addHelpOption();
  const QCommandLineOption CameraFile(QStringLiteral("camera-file"),
                                      QStringLiteral("Offer a picture or video file as a camera, after the real ones."),
                                      QStringLiteral("PATH"));
  QCommandLineOption Screenshot(QStringLiteral("screenshot"), QStringLiteral("Save the window to FILE and quit."),
                                QStringLiteral("FILE"));
  Screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
  QCommandLineOption FirstFrame(QStringLiteral("quit-at-first-frame"),
                                QStringLiteral("Print a line and quit once the first frame is shown."));
  FirstFrame.setFlags(QCommandLineOption::HiddenFromHelp);
  Options.addOption(CameraFile);
  Options.addOption(Screenshot);
  Options.addOption(FirstFrame);
  Options.process(Application);

  auto Reporter = std::make_shared<TMessageBoxReporter>();
  ApplyVisualStyle(Application, *Reporter);

  TF_Pelmora Window({std::make_shared<TMachineDevices>(Options.values(CameraFile)), Reporter,
                     QApplication::applicationDirPath()});
  if (Options.isSet(FirstFrame)) QuitAtFirstFrameShown(Window);
  Window.show();
  if (Options.isSet(Screenshot)) SaveScreenshotWhenShowing(Window, Options.value(Screenshot));
  return QApplication::exec();
}
