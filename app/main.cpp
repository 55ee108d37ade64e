// Program start: the command line, the application object, the visual style, the window, the
// message loop.
#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "application_identity.h"
#include "booth/choices.h"
#include "capture/machine_devices.h"
#include "command_line.h"
#include "data_folders.h"
#include "first_frame_report.h"
#include "imaging/picture_reading.h"
#include "language.h"
#include "main_window.h"
#include "screenshot.h"
#include "termination_signals.h"
#include "visual_style.h"
#include "window_messages.h"

namespace {

void Print(std::FILE* Stream, const QString& Text) {
  std::fputs(Text.toLocal8Bit().constData(), Stream);
}

// A wrong command line: what is wrong, then the help, on stderr; exit status 2.
int RefuseUsage(const TCommandLine& Line, const QString& Language) {
  Print(stderr,
        QStringLiteral("pelmora: %1\n").arg(ProblemText(Line, Language)) + HelpText(Language));
  return 2;
}

// Qt ends the program with a fatal message when it finds no display to open windows on; the
// user reads why in a sentence of ours instead of Qt's advice, and the exit status says it
// failed (not an abort). What Qt says before that is held back, and shown only if it starts.
QStringList StartMessages;
QString NoDisplayText;
void SayNoDisplay(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type != QtFatalMsg) {
    StartMessages.append(Message);
    return;
  }
  Print(stderr, NoDisplayText + QLatin1Char('\n'));
  std::_Exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The command line is read before the application object exists, less the options that object
  // takes for itself: help, version and a wrong option are answered without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const TCommandLine asked = ReadCommandLine(WithoutQtOptions(arguments));
  // The language: asked for on the command line, else the one remembered, else the desktop's.
  const QString language =
      ChooseLanguage(asked.Language, TChoiceFile::RememberedLanguage(TChoiceFile::DefaultFile()));
  const QString helpLanguage = HelpLanguageAsked(language);
  if (asked.Action == TCommandLine::TAction::ShowHelp) {
    Print(stdout, HelpText(helpLanguage));
    return 0;
  }
  if (asked.Action == TCommandLine::TAction::ShowVersion) {
    Print(stdout, VersionText());
    return 0;
  }
  if (asked.Action == TCommandLine::TAction::WrongUsage) return RefuseUsage(asked, helpLanguage);
  PrepareLanguage(language);

  // No translator can be installed without the application object: the text is read before.
  NoDisplayText = WindowText::NoDisplay(language);
  const QtMessageHandler usual = qInstallMessageHandler(SayNoDisplay);
  QApplication application(argc, argv);
  qInstallMessageHandler(usual);
  for (const QString& message : StartMessages) Print(stderr, message + QLatin1Char('\n'));
  // Camera files of up to 201 megapixels are read; Qt alone would refuse an 8000 x 6000 photo.
  AllowLargePictures();
  SetApplicationIdentity();
  InstallLanguage(application, language);

  // What the application object left is ours. Read again, so that an option the list of Qt's
  // options takes away but Qt does not is still refused.
  const TCommandLine line = ReadCommandLine(QApplication::arguments());
  if (line.Action == TCommandLine::TAction::WrongUsage) return RefuseUsage(line, helpLanguage);

  auto reporter = std::make_shared<TMessageBoxReporter>();
  reporter->WaitForWindow();
  // The style brings the program's resources in, the icon among them.
  ApplyVisualStyle(application, *reporter);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pelmora.png")));

  TF_Pelmora window({std::make_shared<TMachineDevices>(line.CameraFiles), reporter,
                     ShippedDataFolder(QApplication::applicationDirPath()), UserStampFolder()});
  if (line.QuitAtFirstFrame) QuitAtFirstFrameShown(window);
  window.show();
  // What went wrong while the window was made shows over it now.
  reporter->ShowOver(&window);
  // The choices of the last run, then what the command line asks for over them.
  window.RememberChoicesIn(TChoiceFile::DefaultFile());
  window.SetOptions(line.AppliedTo(window.Options()));
  if (line.Record) window.RecordAtFirstFrame();
  if (!line.Screenshot.isEmpty()) SaveScreenshotWhenShowing(window, line.Screenshot);
  // A logout or a shutdown ends the program as closing the window does, a clip saved.
  QuitOnTerminationSignals(&window);
  return QApplication::exec();
}
