#include "imaging/message_catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

namespace {

constexpr quint32 MoMagic = 0x950412de;
std::atomic<bool> InEnglish{false};
std::atomic<bool> InJapanese{true};
// The system's catalogues in the window's language (none in English), under FolderLock.
QMutex FolderLock;
QString LanguageFolder = QStringLiteral("/usr/share/locale/ja/LC_MESSAGES");

// One .mo file, read whole: a header, then two tables of (length, offset) pairs, for the
// original texts and for their translations, in the same order.
class TCatalogue {
 public:
  explicit TCatalogue(const QString& Path) {
    QFile file(Path);
    if (file.open(QIODevice::ReadOnly)) fBytes = file.readAll();
  }

  QString Find(const QByteArray& Original) const {
    const quint32 count = Word(8);
    const quint32 originals = Word(12);
    const quint32 translations = Word(16);
    // The empty text's entry is the catalogue's header, not a translation.
    if (!Valid() || Original.isEmpty()) return {};
    for (quint32 i = 0; i < count; ++i) {
      if (Text(originals + 8 * i) == Original) return QString::fromUtf8(Text(translations + 8 * i));
    }
    return {};
  }

 private:
  bool Valid() const { return fBytes.size() >= 28 && Word(0) == MoMagic; }

  // A little-endian word at Offset; 0 outside the file.
  quint32 Word(quint64 Offset) const {
    if (Offset + 4 > static_cast<quint64>(fBytes.size())) return 0;
    quint32 value = 0;
    std::memcpy(&value, fBytes.constData() + Offset, 4);
    return value;
  }

  // The text whose (length, offset) pair is at Entry; empty when it lies outside the file.
  QByteArray Text(quint64 Entry) const {
    const quint64 length = Word(Entry);
    const quint64 offset = Word(Entry + 4);
    if (offset + length > static_cast<quint64>(fBytes.size())) return {};
    return QByteArray::fromRawData(fBytes.constData() + offset, static_cast<qsizetype>(length));
  }

  QByteArray fBytes;
};

// Japanese sentences for the error numbers a camera or a photo save meets, for a system without
// the C library's catalogue.
QString OwnSystemReason(int Error) {
  switch (Error) {
    case ENOENT:
      return QStringLiteral("ファイルやフォルダがありません");
    case EACCES:
    case EPERM:
      return QStringLiteral("アクセスする権限がありません");
    case ENOSPC:
      return QStringLiteral("ディスクの空きがありません");
    case EDQUOT:
      return QStringLiteral("ディスクの使用量の上限に達しました");
    case EROFS:
      return QStringLiteral("読み込み専用の場所です");
    case ENOTDIR:
      return QStringLiteral("フォルダではありません");
    case EISDIR:
      return QStringLiteral("フォルダです");
    case EEXIST:
      return QStringLiteral("同じ名前のファイルがあります");
    case EIO:
      return QStringLiteral("入出力エラーが起きました");
    case EBUSY:
      return QStringLiteral("ほかのプログラムが使っています");
    case ENODEV:
    case ENXIO:
      return QStringLiteral("機器がありません");
    case ENOMEM:
      return QStringLiteral("メモリが足りません");
    case ENAMETOOLONG:
      return QStringLiteral("名前が長すぎます");
    default:
      return QStringLiteral("システムのエラーです");
  }
}

}  // namespace

void SetSystemMessageLanguage(const QString& Language) {
  InEnglish = Language == QLatin1String("en");
  InJapanese = Language == QLatin1String("ja");
  QMutexLocker hold(&FolderLock);
  LanguageFolder =
      InEnglish ? QString() : QStringLiteral("/usr/share/locale/%1/LC_MESSAGES").arg(Language);
}

bool SystemMessagesInEnglish() { return InEnglish; }

bool SystemMessagesInJapanese() { return InJapanese; }

QString CatalogueTranslation(const QString& Domain, const QString& English, const QString& Folder) {
  QString folder = Folder;
  if (folder.isEmpty()) {
    QMutexLocker hold(&FolderLock);
    folder = LanguageFolder;
  }
  if (folder.isEmpty()) return {};
  // Each catalogue is read once; every thread may ask.
  static QMutex lock;
  static std::map<QString, std::unique_ptr<TCatalogue>> catalogues;
  const QString path = folder + QLatin1Char('/') + Domain + QStringLiteral(".mo");
  QMutexLocker hold(&lock);
  std::unique_ptr<TCatalogue>& catalogue = catalogues[path];
  if (!catalogue) catalogue = std::make_unique<TCatalogue>(path);
  return catalogue->Find(English.toUtf8());
}

QString SystemReason(int Error) {
  // The C library's own English, whatever the locale, looked up in its catalogue of the window's
  // language unless the window speaks English.
  const char* description = strerrordesc_np(Error);
  const QString english = QString::fromUtf8(description ? description : "");
  const QString translated =
      english.isEmpty() ? QString() : CatalogueTranslation(QStringLiteral("libc"), english);
  if (!translated.isEmpty()) return translated;
  // Without a translation, Japanese has sentences of its own; the other languages the English.
  if (InJapanese) return OwnSystemReason(Error);
  return english.isEmpty() ? QCoreApplication::translate("ImagingText", "システムのエラーです")
                           : english;
}
