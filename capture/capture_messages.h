// Every text the capture layer shows the user, in one place: ready for a change of wording or a
// translation. Name is a camera's name or a camera file's path as the user knows it; Reason is
// the underlying cause, already in words.
#pragma once

#include <QString>

namespace CaptureText {

QString GraphNotBuilt();

// Cameras of the machine.
QString CameraGone(const QString& Name);
QString CameraUnplugged(const QString& Name);
QString CameraCannotOpen(const QString& Name);
QString CameraCannotStart(const QString& Name, const QString& Reason);
QString CameraStreamEnded(const QString& Name);
QString CameraStreamStopped(const QString& Name, const QString& Reason);
QString CameraSilent(const QString& Name, int Seconds);
QString CameraStalled(const QString& Name, int Seconds);
QString CameraFramesDamaged(const QString& Name);

// Camera files.
QString FileMissing(const QString& Name);
QString FileNotRegular(const QString& Name);
QString FileNotReadable(const QString& Name);
QString FileEmpty(const QString& Name);
QString FileCannotRead(const QString& Name, const QString& Reason);
QString FileCannotPlay(const QString& Name, const QString& Reason);
QString FileShrankWhilePlaying(const QString& Name);

// Reasons of a pipeline.
QString MissingPlugin(const QString& What, const QString& Package);
QString NoVideoInFile();
QString CannotStartPlaying();
QString CannotRead();
QString NoFirstPicture(int Seconds);
QString PictureSizeUnknown();
QString FrameOutOfMemory();
QString GstreamerCannotStart(const QString& Reason);
QString GstreamerElementMissing(const QString& Element, const QString& Package);

}  // namespace CaptureText
