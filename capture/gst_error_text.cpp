/*
 * Turns a GError into one sentence for the user, picked from GStreamer's own text, a catalogue
 * translation or a sentence kept here. ReasonOf settles the language first, then tries the
 * catalogues, and falls back on KindOf, which chooses by the error's domain and then by its code.
 * The error is only read, so its owner still has to free it.
 */
#include "capture/gst_error_text.h"

#include <QCoreApplication>

#include "imaging/message_catalogue.h"

namespace {

// The catalogues whose texts the camera and file pipelines use.
const char* const Catalogues[] = {"gstreamer-1.0", "gst-plugins-good-1.0", "gst-plugins-base-1.0",
                                  "glib20"};

// Code must belong to the resource domain, since other domains reuse the same numbers; KindOf
// checks that first. A code without a case, such as GST_RESOURCE_ERROR_WRITE, gets the general
// sentence.
QString KindOfResourceError(gint Code) {
  switch (Code) {
    case GST_RESOURCE_ERROR_NOT_FOUND:
      return QCoreApplication::translate("CaptureText", "機器かファイルが見つかりません");
    case GST_RESOURCE_ERROR_BUSY:
      return QCoreApplication::translate("CaptureText", "ほかのプログラムが使っています");
    case GST_RESOURCE_ERROR_OPEN_READ:
    case GST_RESOURCE_ERROR_OPEN_READ_WRITE:
      return QCoreApplication::translate("CaptureText", "開けません");
    case GST_RESOURCE_ERROR_READ:
      return QCoreApplication::translate("CaptureText", "映像を読み込めません");
    case GST_RESOURCE_ERROR_NOT_AUTHORIZED:
      return QCoreApplication::translate("CaptureText", "使う権限がありません");
    case GST_RESOURCE_ERROR_NO_SPACE_LEFT:
      return QCoreApplication::translate("CaptureText", "空きがありません");
    case GST_RESOURCE_ERROR_SETTINGS:
      return QCoreApplication::translate("CaptureText", "設定を受け付けません");
    default:
      return QCoreApplication::translate("CaptureText", "機器かファイルのエラーです");
  }
}

QString KindOfStreamError(gint Code) {
  switch (Code) {
    case GST_STREAM_ERROR_DECODE:
      return QCoreApplication::translate("CaptureText", "映像を復号できません");
    case GST_STREAM_ERROR_FORMAT:
      return QCoreApplication::translate("CaptureText", "映像の形式が正しくありません");
    case GST_STREAM_ERROR_WRONG_TYPE:
    case GST_STREAM_ERROR_TYPE_NOT_FOUND:
      return QCoreApplication::translate("CaptureText", "扱えない種類のデータです");
    case GST_STREAM_ERROR_CODEC_NOT_FOUND:
      return QCoreApplication::translate("CaptureText", "復号するプラグインがありません");
    case GST_STREAM_ERROR_DEMUX:
      return QCoreApplication::translate("CaptureText", "ファイルの中身を取り出せません");
    case GST_STREAM_ERROR_FAILED:
      return QCoreApplication::translate("CaptureText", "映像の流れが止まりました");
    default:
      return QCoreApplication::translate("CaptureText", "映像の流れのエラーです");
  }
}

QString KindOf(const GError& Error) {
  if (Error.domain == GST_RESOURCE_ERROR) return KindOfResourceError(Error.code);
  if (Error.domain == GST_STREAM_ERROR) return KindOfStreamError(Error.code);
  if (Error.domain == GST_CORE_ERROR) {
    return Error.code == GST_CORE_ERROR_NEGOTIATION
               ? QCoreApplication::translate("CaptureText",
                                             "カメラと映像の形式の取り決めができません")
               : QCoreApplication::translate("CaptureText", "GStreamer の内部エラーです");
  }
  if (Error.domain == GST_LIBRARY_ERROR)
    return QCoreApplication::translate("CaptureText", "GStreamer のライブラリのエラーです");
  // Errors from domains outside GStreamer's four, such as GLib's G_FILE_ERROR, end here.
  return QCoreApplication::translate("CaptureText", "原因の分からないエラーです");
}

}  // namespace

QString ReasonOf(const GError& Error) {
  // A null message becomes an empty string, so the isEmpty tests below cover both cases.
  const QString english = QString::fromUtf8(Error.message ? Error.message : "");
  if (SystemMessagesInEnglish())
    return english.isEmpty() ? KindOf(Error) + QLatin1Char('.') : english;
  // The first catalogue that has the text wins, so the order of the list matters; an empty result
  // means trying the next one.
  for (const char* domain : Catalogues) {
    const QString translated = CatalogueTranslation(QLatin1String(domain), english);
    if (!translated.isEmpty()) return translated;
  }
  // GStreamer's English words stay out of the Japanese sentence: ErrorTextOf puts them in the log.
  if (SystemMessagesInJapanese()) return KindOf(Error) + QStringLiteral("。");
  // Reached when the system's language is neither English nor Japanese and no catalogue has the
  // text. The full stop is added because KindOf's sentences carry none.
  return english.isEmpty() ? KindOf(Error) + QLatin1Char('.') : english;
}
