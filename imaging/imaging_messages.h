// Every text the picture code shows the user, in one place: ready for a change of wording or a
// translation. Paths are given as the user sees them (native separators); Reason is the
// underlying cause, already in words.
#pragma once

#include <QString>

namespace ImagingText {

QString FaceSearchOutOfMemory(int Width, int Height);
QString PictureTooLarge(int Width, int Height, int MaxWidth, int MaxHeight);
QString ProgressivePictureTooLarge(int Width, int Height, int LimitMB);
QString PhotoCannotEncode(const QString& Reason);
QString PhotoCannotSave(const QString& Path, const QString& Reason);
QString PhotoFolderMissing(const QString& Folder);
QString PhotoNamesUsedUp(const QString& FirstName);
// A recorded clip, written as Part, could not be given its name.
QString ClipCannotName(const QString& Part, const QString& Reason);
QString StampCannotRead(const QString& Name, const QString& Reason);
QString StampTooLarge(int Width, int Height, int MaxSide);
QString FileEmpty();
// A pipe, a device or a folder where a file was expected.
QString NotARegularFile();
// Why a photo of the list of recent photos shows no picture (the tooltip of its place).
QString ThumbnailUnreadable(const QString& Reason);
QString ThumbnailEmpty();
QString ThumbnailNotAPicture();
QString ThumbnailCutShort();
QString ThumbnailTooLarge(int Width, int Height, int LimitMB);
QString NotAPng();
QString PngHeaderBroken();
QString PngPixelsBroken();

}  // namespace ImagingText
