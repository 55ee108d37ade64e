// The booth's options beyond the window's controls, as the preview's menu, the keys and the
// command line set them. The defaults are the plain booth: frames three times a second, not
// mirrored, the shutter at once, in the window, every face stamped.
#pragma once

#include <QString>

#include <array>

// The bursts offered: from two to six shots, and pauses of half a second to three seconds; the
// menu offers those below, the command line and the choices file any in between.
inline constexpr int BurstCountMinimum = 2;
inline constexpr int BurstCountMaximum = 6;
inline constexpr int BurstCountDefault = 4;
inline constexpr int BurstDelayMinimum = 500;
inline constexpr int BurstDelayMaximum = 3000;
inline constexpr int BurstDelayDefault = 1000;
inline constexpr std::array<int, 6> BurstDelayChoices{500, 1000, 1500, 2000, 2500, 3000};
#include "imaging/picture_effects.h"

struct TBoothOptions {
  bool Live = false;    // なめらか表示: every frame shown, faces followed between searches
  bool Mirror = false;  // 鏡像表示: frames mirrored left to right before anything else
  int CountdownSeconds = 0;  // seconds from the shutter to the shot; 0 shoots at once
  bool FullScreen = false;   // the preview alone, filling the screen
  int MinNeighbours = 0;     // faces built from fewer raw hits are dropped; 0 or 1 keeps all
  bool FitToWindow = false;  // 全体表示: the preview keeps the whole picture in view, centred
  // The language of the window, one of WindowLanguages() (booth/window_languages.h); empty
  // follows the desktop.
  // It is read at start-up: a change takes effect at the next start.
  QString Language = {};
  bool Burst = false;  // 連写: the shutter takes a burst of photos and a strip of them
  bool Sound = true;   // clips carry the microphone's sound when there is one
  // The longest clip; a recording ends by itself after it.
  int MaxClipSeconds = 600;
  // 丁寧な顔探し: the careful search (a closer look, each face confirmed by a second cascade, in
  // the live preview a face found by two searches in a row); the hit filter then does not apply
  bool Careful = false;
  // 連写: the shots of a burst and the pause before each after the first (BurstCountMinimum to
  // BurstCountMaximum; BurstDelayMinimum to BurstDelayMaximum milliseconds)
  int BurstCount = BurstCountDefault;
  int BurstDelayMilliseconds = BurstDelayDefault;
  // The user's words on a strip's caption line, after the date; empty: the date alone
  QString StripCaption = {};
  bool Flash = true;  // a short white flash over the preview at each shot
  // The picture effect (mono, sepia...) made on every picture shown, under the stamps
  TPictureEffect Effect = TPictureEffect::None;
  friend bool operator==(const TBoothOptions&, const TBoothOptions&) = default;
};

inline const QString LanguageJapanese = QStringLiteral("ja");
inline const QString LanguageEnglish = QStringLiteral("en");

// The countdowns offered, in the order the menu lists them and Ctrl+K steps through them.
inline constexpr std::array<int, 4> CountdownChoices{0, 3, 5, 10};

inline bool IsCountdownChoice(int Seconds) {
  for (int choice : CountdownChoices)
    if (choice == Seconds) return true;
  return false;
}
