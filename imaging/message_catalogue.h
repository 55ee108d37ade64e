// Japanese texts for what the system's libraries say in English. The window is Japanese whatever
// the user's locale, so the Japanese message catalogues (gettext .mo files) that GStreamer, GLib
// and the C library ship are read directly, without switching the process's locale; where a
// catalogue has no translation, a Japanese sentence of ours says what kind of failure it was.
#pragma once

#include <QString>

// The Japanese translation of English in the catalogue Domain (say "libc" or "gstreamer-1.0")
// under Folder, or an empty text when the catalogue or the text is not there.
QString CatalogueTranslation(
    const QString& Domain, const QString& English,
    const QString& Folder = QStringLiteral("/usr/share/locale/ja/LC_MESSAGES"));

// The C library's reason for the error number Error, in Japanese.
QString SystemReason(int Error);
