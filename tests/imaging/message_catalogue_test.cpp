// Japanese texts for what the system says in English: read from a gettext catalogue without
// switching the locale, with sentences of our own where the system has no catalogue.
#include "imaging/message_catalogue.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace {

void PutWord(QByteArray& Bytes, quint32 Value) {
  Bytes.append(reinterpret_cast<const char*>(&Value), 4);
}

// A catalogue in the gettext .mo layout with the given pairs (originals in sorted order).
QByteArray MoFile(const std::vector<std::pair<QByteArray, QByteArray>>& Pairs) {
  const auto count = static_cast<quint32>(Pairs.size());
  const quint32 originals = 28;
  const quint32 translations = originals + 8 * count;
  quint32 text = translations + 8 * count;
  QByteArray tables;
  QByteArray texts;
  for (int side = 0; side < 2; ++side)
    for (const auto& pair : Pairs) {
      const QByteArray& one = side == 0 ? pair.first : pair.second;
      PutWord(tables, static_cast<quint32>(one.size()));
      PutWord(tables, text + static_cast<quint32>(texts.size()));
      texts += one + '\0';
    }
  QByteArray file;
  for (const quint32 word : {0x950412deu, 0u, count, originals, translations, 0u, 0u})
    PutWord(file, word);
  return file + tables + texts;
}

}  // namespace

TEST(MessageCatalogue, FindsTheTranslationOfATextInAFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("sample.mo"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(MoFile({{"", "Language: ja"}, {"Busy", "使用中です"}, {"Gone", "ありません"}}));
  file.close();
  QFile broken(dir.filePath("broken.mo"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(MoFile({{"Busy", "使用中です"}}).left(40));
  broken.close();

  EXPECT_EQ(CatalogueTranslation("sample", "Gone", dir.path()), QStringLiteral("ありません"));
  EXPECT_EQ(CatalogueTranslation("sample", "Busy", dir.path()), QStringLiteral("使用中です"));
  EXPECT_TRUE(CatalogueTranslation("sample", "Unknown", dir.path()).isEmpty());
  // The header, kept under the empty text, is no translation.
  EXPECT_TRUE(CatalogueTranslation("sample", "", dir.path()).isEmpty());
  EXPECT_TRUE(CatalogueTranslation("missing", "Busy", dir.path()).isEmpty());
  // A file cut short inside its tables gives nothing rather than reading past its end.
  EXPECT_TRUE(CatalogueTranslation("broken", "Busy", dir.path()).isEmpty());
}

// Whatever the locale and whether or not the system has the C library's Japanese catalogue, the
// reason for an error number is Japanese, never the English of strerror.
TEST(MessageCatalogue, SystemReasonsAreJapanese) {
  for (const int error : {ENOENT, EACCES, ENOSPC, ENOTDIR, EROFS, EIO, 12345}) {
    const QString reason = SystemReason(error);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_NE(reason, QString::fromLocal8Bit(std::strerror(error))) << error;
    bool japanese = false;
    for (const QChar c : reason) japanese = japanese || c.unicode() >= 0x3000;
    EXPECT_TRUE(japanese) << reason.toStdString();
  }
}

// When the window speaks English, the system's reasons are the C library's own English, whatever
// the locale, and no Japanese catalogue is read; Japanese again reads it.
TEST(MessageCatalogue, SystemReasonsFollowTheWindowsLanguage) {
  SetSystemMessageLanguage(QStringLiteral("en"));
  EXPECT_TRUE(SystemMessagesInEnglish());
  EXPECT_EQ(SystemReason(ENOENT), QStringLiteral("No such file or directory"));
  EXPECT_EQ(SystemReason(ENOSPC), QStringLiteral("No space left on device"));
  EXPECT_FALSE(SystemReason(12345).isEmpty());
  EXPECT_TRUE(
      CatalogueTranslation(QStringLiteral("libc"), QStringLiteral("No such file or directory"))
          .isEmpty());
  SetSystemMessageLanguage(QStringLiteral("ja"));
  EXPECT_FALSE(SystemMessagesInEnglish());
  EXPECT_NE(SystemReason(ENOENT), QStringLiteral("No such file or directory"));
}
