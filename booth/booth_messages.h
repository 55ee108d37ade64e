// Every text the booth shows the user, in one place: ready for a change of wording or a
// translation.
#pragma once

#include <QString>
#include <QStringList>

#include "booth/clip_recording.h"

namespace BoothText {

QString PhotoFolderCannotMake(const QString& Folder, const QString& Reason);
// The shutter was pressed while the camera shows no live picture; Why says what the camera does.
QString PhotoNotTaken(const QString& Why);
// The remembered choices' file could not be read and was moved aside to Aside; a new one is begun.
QString ChoicesMovedAside(const QString& File, const QString& Aside);
// It could not be read, nor moved aside: choices are not remembered in this run.
QString ChoicesUnusable(const QString& File);
QString ChoicesNotWritten(const QString& File);
QString PhotoSaved(const QString& FileName);
QString PhotoNotSaved();
QString StripSaved(const QString& FileName);
QString StripNotSaved();
// A burst ended before its fourth photo: cancelled by the user, or the camera (Why) stopped; Taken
// photos are kept.
QString BurstCancelled(int Taken);
QString BurstStopped(const QString& Why, int Taken);
// A photo of a burst could not be saved, so there is no strip.
QString BurstPhotoNotSaved();
QString CascadeUnreadable(const QString& Reason);
QString CameraNotListed();
// A clip was started, and could not be started for Reason.
QString ClipStarted();
QString ClipNotStarted(const QString& Reason);
// No microphone: clips are silent.
QString ClipSilent();
// Why a clip could not start or a burst stopped: the camera shows no live picture (it is stopped
// or has shown none yet).
QString NoLivePicture();
// Why the clip did not start.
QString ClipNotStarted(const TClipRefusal& Refusal);
// How the clip ended, naming its file.
QString ClipEnded(const TClipEnd& End);
// Clips a program killed while recording had left hidden were given their names (Names).
QString ClipsRecovered(const QStringList& Names);
// Something failed that said nothing about itself.
QString UnknownFailure();

}  // namespace BoothText
