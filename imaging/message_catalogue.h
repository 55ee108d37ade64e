// What the system's libraries say, in the window's language. In Japanese, the Japanese message
// catalogues (gettext .mo files) that GStreamer, GLib and the C library ship are read directly,
// whatever the process's locale; where a catalogue has no translation, a Japanese sentence of
// ours says what kind of failure it was. In English the libraries' own English texts are shown.
#pragma once

#include <QString>

// The language of the system's messages: "ja" (the default) or "en". Set once at start-up.
void SetSystemMessageLanguage(const QString& Language);
bool SystemMessagesInEnglish();

// The Japanese translation of English in the catalogue Domain (say "libc" or "gstreamer-1.0")
// under Folder, or an empty text when the catalogue or the text is not there, or when the system's
// messages are in English and no Folder is given.
QString CatalogueTranslation(const QString& Domain, const QString& English,
                             const QString& Folder = {});

// The C library's reason for the error number Error, in the language of the system's messages.
QString SystemReason(int Error);
