// What the system's libraries say, in the window's language. The message catalogues (gettext .mo
// files) of that language that GStreamer, GLib and the C library ship are read directly, whatever
// the process's locale; where a catalogue has no translation, in Japanese a sentence of ours says
// what kind of failure it was, in the other languages the libraries' English is shown. In
// English the libraries' own English texts are shown.
#pragma once

#include <QString>

// The language of the system's messages: "ja" (the default), "en", or another code of the
// window's languages ("de", "zh_CN"). Set once at start-up.
void SetSystemMessageLanguage(const QString& Language);
bool SystemMessagesInEnglish();
bool SystemMessagesInJapanese();

// The translation of English in the catalogue Domain (say "libc" or "gstreamer-1.0") under
// Folder (by default the system's folder of the messages' language), or an empty text when the
// catalogue or the text is not there, or when the system's messages are in English and no Folder
// is given.
QString CatalogueTranslation(const QString& Domain, const QString& English,
                             const QString& Folder = {});

// The C library's reason for the error number Error, in the language of the system's messages.
QString SystemReason(int Error);
