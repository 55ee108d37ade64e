#include "capture/gst_support.h"

#include <mutex>

void EnsureGstreamer() {
  static std::once_flag Once;
  static QString StartFailure;
  std::call_once(Once, [] {
    GError* Error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &Error)) {
      StartFailure = QString::fromUtf8(Error ? Error->message : "unknown reason");
      g_clear_error(&Error);
    }
  });
  if (!StartFailure.isEmpty())
    throw Failure(QStringLiteral("GStreamer を開始できません: %1").arg(StartFailure));
}

GstElement* MakeElement(const char* Factory, const char* Package) {
  GstElement* Element = gst_element_factory_make(Factory, nullptr);
  if (!Element) {
    throw Failure(
        QStringLiteral("GStreamer の要素 %1 がありません。%2 をインストールしてください。")
            .arg(QLatin1String(Factory), QLatin1String(Package)));
  }
  return Element;
}

QString ErrorTextOf(GstMessage* Message) {
  GError* Error = nullptr;
  gchar* Debug = nullptr;
  if (GST_MESSAGE_TYPE(Message) == GST_MESSAGE_ERROR)
    gst_message_parse_error(Message, &Error, &Debug);
  else if (GST_MESSAGE_TYPE(Message) == GST_MESSAGE_WARNING)
    gst_message_parse_warning(Message, &Error, &Debug);
  const QString Text = QString::fromUtf8(Error ? Error->message : "");
  g_clear_error(&Error);
  g_free(Debug);
  return Text;
}
