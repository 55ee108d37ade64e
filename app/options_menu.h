// The preview's menu (right click on the preview, the menu key, Shift+F10): live preview, mirror,
// countdown, burst (its count, its delay, the strip's caption), the flash, full screen, the careful
// face search, recording a clip and its sound, and the language, each with its key where it has
// one, which works in the window and in full screen alike.
#pragma once

#include <QList>
#include <QObject>

#include <array>
#include <functional>

#include "booth/booth_options.h"

class QAction;
class QActionGroup;
class QImage;
class QMenu;
class QWidget;

class TOptionsMenu : public QObject {
  Q_OBJECT

 public:
  // The actions' keys work while Window or any other window of the program is active. Spoken is
  // the language the window speaks ("ja" or "en"), marked while none has been chosen.
  TOptionsMenu(QWidget* Window, QString Spoken);
  ~TOptionsMenu() override;

  QMenu* Menu() const { return fMenu; }
  // Shows Options in the menu's marks.
  void Show(const TBoothOptions& Options);
  // Marks whether a clip is being recorded.
  void ShowRecording(bool On);
  // Where the effects' previews come from: the camera's picture as the booth works on it, before
  // any effect (null: no previews).
  void SetPictureSource(std::function<QImage()> Source) { fPictureSource = std::move(Source); }
  // Gives every entry the text of the language installed now.
  void Retranslate();

 signals:
  // The user chose Options.
  void Chosen(const TBoothOptions& Options);
  // The user asked to start (On) or stop recording a clip.
  void RecordAsked(bool On);

 private:
  QAction* Toggle(const char* Name, const QString& Text, const QKeySequence& Key);
  // The burst's count and delay, the strip's caption and the flash.
  void AddBurstChoices();
  // A checkable item of Menu, one of Group, that sets Value into the options through Set; its
  // text is given with KeepSource, so that it follows the language.
  QAction* Choice(QMenu* Menu, QActionGroup* Group, const QString& Name, int Value,
                  void (*Set)(TBoothOptions& Options, int Value));
  // An entry whose text follows the language: Source is its Japanese text, marked with
  // QT_TR_NOOP.
  QAction* Toggle(const char* Name, const char* Source, const QKeySequence& Key);
  // Keeps Source (and the Number its %1 names) on Action and gives it its translated text.
  static void KeepSource(QAction* Action, const char* Source, const QString& Number = {});
  void Choose(const TBoothOptions& Options) { emit Chosen(Options); }

  QMenu* fMenu;
  TBoothOptions fShown;
  QAction* fLive = nullptr;
  QAction* fMirror = nullptr;
  QAction* fFullScreen = nullptr;
  QAction* fCareful = nullptr;
  QAction* fFit = nullptr;
  QAction* fBurst = nullptr;
  QAction* fRecord = nullptr;
  QAction* fNoSound = nullptr;
  std::array<QAction*, CountdownChoices.size()> fCountdowns{};
  QString fSpoken;
  QList<QAction*> fLanguages;
  QList<QAction*> fBurstCounts;
  QList<QAction*> fBurstDelays;
  QAction* fFlash = nullptr;
  // The effects' items, in the order of PictureEffects, each previewing its effect when the menu
  // opens.
  void ShowEffectPreviews();
  // The Japanese name of Effect, marked for translation.
  static const char* EffectSource(TPictureEffect Effect);
  std::array<QAction*, PictureEffects.size()> fEffects{};
  std::function<QImage()> fPictureSource;
};
