/*
 * Builds the window's messages in the user's language. Most functions look up a Japanese source
 * text through the application's translators at the moment of the call, then put names, paths or
 * reasons into its placeholders. The Japanese text is both the key and what shows when no
 * translation is found. Option names and stamp names are looked up in contexts of their own.
 */
#include "window_messages.h"

#include <QCoreApplication>
#include <QStringList>

#include <map>

#include "program_catalogue.h"

namespace WindowText {

// The literal is the lookup key, so rewording it here loses its translations until they are
// updated too. The folder goes in after the lookup, which lets a translation place %1 where its
// grammar needs it.
QString PhotoFolderCannotOpen(const QString& Folder) {
  return QCoreApplication::translate(
             "WindowText",
             "保存先フォルダ「%1」を開けません。フォルダを表示するファイルマネージャーが見つかりま"
             "せん。")
      .arg(Folder);
}

QString StyleMissing() {
  return QCoreApplication::translate(
      "WindowText", "スタイル「Aqua Light Slate」が見つかりません。標準の見た目で続けます。");
}

QString PhotoCannotOpen(const QString& Photo) {
  return QCoreApplication::translate(
             "WindowText", "写真「%1」を開けません。写真を表示するアプリが見つかりません。")
      .arg(Photo);
}

// Names each option that differs, with its new value, and returns an empty string when none of
// those compared does. Mirror switched on and a countdown going from 0 to 3 give "鏡像表示:
// オン、カウントダウン: 3 秒".
QString OptionsChanged(const TBoothOptions& Old, const TBoothOptions& New) {
  // The state is translated in WindowText but the option's name in TOptionsMenu, so the names
  // passed in must be marked for that context.
  const auto onOff = [](const char* Name, bool On) {
    return (On ? QCoreApplication::translate("WindowText", "%1: オン")
               : QCoreApplication::translate("WindowText", "%1: オフ"))
        .arg(QCoreApplication::translate("TOptionsMenu", Name));
  };
  QStringList changes;
  // QT_TRANSLATE_NOOP only marks the literal for extraction and yields it unchanged; the lookup
  // happens in onOff, where the name is a variable that the extraction tool cannot read.
  if (Old.Live != New.Live)
    changes.append(onOff(QT_TRANSLATE_NOOP("TOptionsMenu", "なめらか表示"), New.Live));
  if (Old.Mirror != New.Mirror)
    changes.append(onOff(QT_TRANSLATE_NOOP("TOptionsMenu", "鏡像表示"), New.Mirror));
  if (Old.CountdownSeconds != New.CountdownSeconds)
    changes.append(New.CountdownSeconds == 0
                       ? QCoreApplication::translate("WindowText", "カウントダウン: なし")
                       : QCoreApplication::translate("WindowText", "カウントダウン: %1 秒")
                             .arg(New.CountdownSeconds));
  if (Old.Burst != New.Burst)
    changes.append(onOff(QT_TRANSLATE_NOOP("TOptionsMenu", "連写"), New.Burst));
  if (Old.Careful != New.Careful)
    changes.append(onOff(QT_TRANSLATE_NOOP("TOptionsMenu", "丁寧な顔探し"), New.Careful));
  if (Old.FitToWindow != New.FitToWindow)
    changes.append(onOff(QT_TRANSLATE_NOOP("TOptionsMenu", "全体表示"), New.FitToWindow));
  if (Old.Flash != New.Flash)
    changes.append(onOff(QT_TRANSLATE_NOOP("TOptionsMenu", "フラッシュ"), New.Flash));
  // An empty language code has no name to show, so a change to it is left out.
  if (Old.Language != New.Language && !New.Language.isEmpty())
    changes.append(LanguageChanged(New.Language));
  // The separator is translated as well, since "、" suits Japanese but not every language.
  return changes.join(QCoreApplication::translate("WindowText", "、"));
}

// The table is built once and holds source texts, not translations, so it stays right when the
// window's language changes between calls.
QString LanguageChanged(const QString& Language) {
  // The languages named in the window's language; the menu names them in themselves.
  static const std::map<QString, const char*> names = {
      {LanguageJapanese, QT_TRANSLATE_NOOP("WindowText", "日本語")},
      {LanguageEnglish, QT_TRANSLATE_NOOP("WindowText", "英語")},
      {QStringLiteral("zh_CN"), QT_TRANSLATE_NOOP("WindowText", "中国語（簡体字）")},
      {QStringLiteral("ko"), QT_TRANSLATE_NOOP("WindowText", "韓国語")},
      {QStringLiteral("de"), QT_TRANSLATE_NOOP("WindowText", "ドイツ語")},
      {QStringLiteral("fr"), QT_TRANSLATE_NOOP("WindowText", "フランス語")},
      {QStringLiteral("es"), QT_TRANSLATE_NOOP("WindowText", "スペイン語")}};
  // A code missing from the table is shown as it stands: "it" gives "言語: it".
  const auto name = names.find(Language);
  return QCoreApplication::translate("WindowText", "言語: %1")
      .arg(name == names.end() ? Language
                               : QCoreApplication::translate("WindowText", name->second));
}

QString StampName(const QString& Name) {
  // The names of the stamps in stamps/, for the translation.
  [[maybe_unused]] static const char* const Shipped[] = {
      QT_TRANSLATE_NOOP("StampName", "ねこみみ"), QT_TRANSLATE_NOOP("StampName", "はなかんむり"),
      QT_TRANSLATE_NOOP("StampName", "はーと"), QT_TRANSLATE_NOOP("StampName", "ほし"),
      QT_TRANSLATE_NOOP("StampName", "ティアラ")};
  // The key is known only at run time, so a stamp name without a translation comes back unchanged.
  // The UTF-8 bytes live until the end of this full expression, long enough for the call.
  return QCoreApplication::translate("StampName", Name.toUtf8().constData());
}

QString FullScreenHint() {
  return QCoreApplication::translate("WindowText", "撮影: Space　戻る: Esc");
}

// Takes its language from the caller rather than from the application's translators.
QString NoDisplay(const QString& Language) {
  return TranslatedInto(
      Language, "WindowText",
      QT_TRANSLATE_NOOP("WindowText",
                        "pelmora: 画面（ディスプレイ）が見つからないため、ウィンドウ"
                        "を開けません。デスクトップから起動するか、DISPLAY を設定"
                        "してください。"));
}

QString Trashed(const QString& Name) {
  return QCoreApplication::translate("WindowText", "「%1」をゴミ箱に移動しました。").arg(Name);
}

// The shortcut is part of the text, so a change of key must be made here and in the translations
// too.
QString UndoTrash() { return QCoreApplication::translate("WindowText", "元に戻す (Ctrl+Z)"); }

QString TrashFailed(const QString& Name, const QString& Reason) {
  // One arg call with both values fills the placeholders in a single pass. Chained calls would
  // replace a "%2" inside a file name such as "a%2.jpg" with the reason.
  return QCoreApplication::translate("WindowText", "「%1」をゴミ箱に移動できません: %2")
      .arg(Name, Reason);
}

QString NoTrash(const QString& Name, const QString& Trash) {
  return QCoreApplication::translate(
             "WindowText", "「%1」をゴミ箱に移動できません。ゴミ箱のフォルダ「%2」を作れません。")
      .arg(Name, Trash);
}

QString PutBack(const QString& Name) {
  return QCoreApplication::translate("WindowText", "「%1」を元に戻しました。").arg(Name);
}

// The text tells the user that the file is still in the trash, so it fits only a failure that left
// it there.
QString PutBackNameTaken(const QString& Name) {
  return QCoreApplication::translate(
             "WindowText",
             "「%1」を元に戻せません。同じ名前のファイルがあります。ゴミ箱に残してあります。")
      .arg(Name);
}

QString PutBackNotInTrash(const QString& Name) {
  return QCoreApplication::translate("WindowText",
                                     "「%1」を元に戻せません。ゴミ箱にもうありません。")
      .arg(Name);
}

QString PutBackFailed(const QString& Name, const QString& Reason) {
  return QCoreApplication::translate("WindowText", "「%1」を元に戻せません: %2").arg(Name, Reason);
}

QString Copied(const QString& Name) {
  return QCoreApplication::translate("WindowText", "「%1」をコピーしました。").arg(Name);
}

QString FileGone(const QString& Name) {
  return QCoreApplication::translate("WindowText", "「%1」はもうありません。").arg(Name);
}

// Without a reason a separate text is used, so that the message does not end in a bare colon.
QString ClipWithoutPicture(const QString& Reason) {
  return Reason.isEmpty()
             ? QCoreApplication::translate("WindowText", "録画の画面を読み込めません。")
             : QCoreApplication::translate("WindowText", "録画の画面を読み込めません: %1")
                   .arg(Reason);
}

QString GuideMissing(const QString& Page) {
  return QCoreApplication::translate(
             "WindowText",
             "使い方の説明「%1」が見つかりません。Pelmora をインストールし直してください。")
      .arg(Page);
}

QString GuideCannotOpen(const QString& Page) {
  return QCoreApplication::translate(
             "WindowText",
             "使い方の説明「%1」を開けません。ページを表示するブラウザーが見つかりません。")
      .arg(Page);
}

QString SwitchCameraTitle() {
  return QCoreApplication::translate("WindowText", "カメラの切り替え");
}

// This is a question about something not yet done: it has to be asked before the camera is
// switched, with a way to say no.
QString SwitchCameraWhileRecording() {
  return QCoreApplication::translate(
      "WindowText", "録画中です。カメラを切り替えると録画が終わります。切り替えますか？");
}

}  // namespace WindowText
