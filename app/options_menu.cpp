/*
 * Builds the preview's menu and its window-wide keys, and turns a user's choice into a whole set
 * of options. Recording aside, a handler copies fShown, changes one field and hands the copy to
 * Choose, so the other options go along unchanged. Show is the way back: it stores the options
 * given and sets the marks from them. Entries to be translated carry their Japanese source as a
 * property, from which Retranslate makes their text anew. Show reaches through the action
 * pointers, so the constructor calls it last, after the entries are made.
 */
#include "options_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QInputDialog>
#include <QMenu>
#include <QProxyStyle>
#include <QWidget>

#include "booth/window_languages.h"

namespace {

// The size the effects' previews are made at, and the side of the square their menu shows them
// in (its usual icons are too small to show a picture).
const QSize EffectPreviewSize(64, 48);
constexpr int EffectIconSide = 40;

// The style of the effects' submenu: the application's, with icons large enough for a preview.
class TPreviewIconStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                  const QWidget* Widget) const override {
    // A menu asks its style for this metric to size its icons; other metrics go on to the
    // application's style.
    if (Metric == PM_SmallIconSize) return EffectIconSide;
    return QProxyStyle::pixelMetric(Metric, Option, Widget);
  }
};

// The Japanese text an entry was made with, and the number it names, for a change of language.
constexpr char SourceProperty[] = "pelmoraSource";
// Set only on entries whose text has a place for a number; TranslatedText takes its absence to
// mean plain text.
constexpr char NumberProperty[] = "pelmoraNumber";

// The context "TOptionsMenu" must stay the class's name, as the texts marked with QT_TR_NOOP are
// filed under it. Where no translation is found, translate gives the source back, so the entry
// shows Japanese. With the source "%1 秒" and the number "3" the untranslated text is "3 秒".
QString TranslatedText(const QAction& Action) {
  const QByteArray source = Action.property(SourceProperty).toByteArray();
  const QString text = QCoreApplication::translate("TOptionsMenu", source.constData());
  const QVariant number = Action.property(NumberProperty);
  return number.isValid() ? text.arg(number.toString()) : text;
}

// The entries of Menu and of its submenus, the submenus' own included.
QList<QAction*> AllEntries(const QMenu& Menu) {
  // Goes depth first. A submenu's title is itself an action of the menu that holds it, so titles
  // are collected along with entries. Separators come too, and callers have to pass over them.
  QList<QAction*> entries;
  for (QAction* action : Menu.actions()) {
    entries.append(action);
    if (action->menu()) entries.append(AllEntries(*action->menu()));
  }
  return entries;
}
}  // namespace

// Window must not be null: it becomes the menu's parent, and Toggle, Retranslate and the caption
// dialog reach it again through fMenu->parentWidget(). Entries stand in the order they are added
// here, except the effects, which are inserted further up at the end.
TOptionsMenu::TOptionsMenu(QWidget* Window, QString Spoken)
    : QObject(Window), fMenu(new QMenu(Window)), fSpoken(std::move(Spoken)) {
  fMenu->setObjectName(QStringLiteral("PreviewMenu"));
  fLive = Toggle("ActionLive", QT_TR_NOOP("なめらか表示"), QKeySequence(Qt::CTRL | Qt::Key_L));
  fMirror = Toggle("ActionMirror", QT_TR_NOOP("鏡像表示"), QKeySequence(Qt::CTRL | Qt::Key_M));

  QMenu* countdown = fMenu->addMenu(tr("カウントダウン"));
  KeepSource(countdown->menuAction(), QT_TR_NOOP("カウントダウン"));
  countdown->setObjectName(QStringLiteral("CountdownMenu"));
  // An action group is exclusive unless told otherwise, so marking one countdown clears the one
  // marked before.
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < CountdownChoices.size(); ++i) {
    const int seconds = CountdownChoices[i];
    QAction* action = countdown->addAction(QString());
    if (seconds == 0)
      KeepSource(action, QT_TR_NOOP("なし"));
    else
      KeepSource(action, QT_TR_NOOP("%1 秒"), QString::number(seconds));
    action->setObjectName(QStringLiteral("ActionCountdown%1").arg(seconds));
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, seconds] {
      // The copy is made when the entry is triggered, not when it is connected, so it holds the
      // options as they are then.
      TBoothOptions options = fShown;
      options.CountdownSeconds = seconds;
      Choose(options);
    });
    // Kept at the same index as in CountdownChoices; Show pairs the two by position.
    fCountdowns[i] = action;
  }
  // Ctrl+K steps through the countdowns, from none to the longest and round again.
  auto* next = new QAction(Window);
  KeepSource(next, QT_TR_NOOP("次のカウントダウン"));
  next->setObjectName(QStringLiteral("ActionNextCountdown"));
  next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  next->setShortcutContext(Qt::ApplicationShortcut);
  Window->addAction(next);
  connect(next, &QAction::triggered, this, [this] {
    TBoothOptions options = fShown;
    size_t i = 0;
    while (i < CountdownChoices.size() && CountdownChoices[i] != options.CountdownSeconds) ++i;
    // The remainder brings the last choice round to the first: with four choices, index 3 gives 4
    // % 4 = 0. Seconds that match no choice leave i at 4, and 5 % 4 = 1 picks the second one.
    options.CountdownSeconds = CountdownChoices[(i + 1) % CountdownChoices.size()];
    Choose(options);
  });
  countdown->menuAction()->setShortcut(next->shortcut());
  fBurst = Toggle("ActionBurst", QT_TR_NOOP("連写"), QKeySequence(Qt::CTRL | Qt::Key_B));
  // Called here so that the burst's count, delay and caption, and the flash, follow the burst
  // entry in the menu. It also sets fFlash and the burst lists that Show uses.
  AddBurstChoices();

  fFullScreen = Toggle("ActionFullScreen", QT_TR_NOOP("全画面表示"), QKeySequence(Qt::Key_F11));
  fFit = Toggle("ActionFit", QT_TR_NOOP("全体表示"), QKeySequence(Qt::CTRL | Qt::Key_F));
  fMenu->addSeparator();
  fCareful =
      Toggle("ActionCareful", QT_TR_NOOP("丁寧な顔探し"), QKeySequence(Qt::CTRL | Qt::Key_D));

  // A clip: started and stopped here, with or without the microphone's sound.
  fMenu->addSeparator();
  fRecord =
      Toggle("ActionRecord", QT_TR_NOOP("録画"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  fNoSound = Toggle("ActionNoSound", QT_TR_NOOP("音声なし"), QKeySequence());
  // Recording is not one of the options, so it has its own signal. The click has already flipped
  // the mark by now; the window puts it right through ShowRecording if the start fails.
  connect(fRecord, &QAction::triggered, this, [this](bool On) { emit RecordAsked(On); });
  connect(fNoSound, &QAction::triggered, this, [this](bool On) {
    TBoothOptions options = fShown;
    // The entry says "no sound" while the option says "sound", so the value is turned round here
    // and again in Show.
    options.Sound = !On;
    Choose(options);
  });

  // The languages, each named in itself (not translated), so that a user who cannot read the
  // window's language still finds their own; the window speaks the one chosen at once.
  fMenu->addSeparator();
  QMenu* language = fMenu->addMenu(tr("言語"));
  KeepSource(language->menuAction(), QT_TR_NOOP("言語"));
  language->setObjectName(QStringLiteral("LanguageMenu"));
  auto* languages = new QActionGroup(this);
  for (const TWindowLanguage& each : WindowLanguages()) {
    const QString code = each.Code;
    // No source is kept for these names, which is how Retranslate leaves them alone.
    QAction* action = language->addAction(each.OwnName);
    action->setObjectName(QStringLiteral("ActionLanguage") + each.EnglishName);
    action->setCheckable(true);
    // Show finds the language to mark by this code, not by the name.
    action->setData(code);
    languages->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] {
      TBoothOptions options = fShown;
      options.Language = code;
      Choose(options);
    });
    fLanguages.append(action);
  }

  // For a checkable action the argument is its state after the click, so this handler and the ones
  // below store it as it comes.
  connect(fLive, &QAction::triggered, this, [this](bool On) {
    TBoothOptions options = fShown;
    options.Live = On;
    Choose(options);
  });
  connect(fMirror, &QAction::triggered, this, [this](bool On) {
    TBoothOptions options = fShown;
    options.Mirror = On;
    Choose(options);
  });
  connect(fFullScreen, &QAction::triggered, this, [this](bool On) {
    TBoothOptions options = fShown;
    options.FullScreen = On;
    Choose(options);
  });
  connect(fFit, &QAction::triggered, this, [this](bool On) {
    TBoothOptions options = fShown;
    options.FitToWindow = On;
    Choose(options);
  });
  connect(fBurst, &QAction::triggered, this, [this](bool On) {
    TBoothOptions options = fShown;
    options.Burst = On;
    Choose(options);
  });
  connect(fCareful, &QAction::triggered, this, [this](bool On) {
    TBoothOptions options = fShown;
    options.Careful = On;
    Choose(options);
  });

  // The picture effects, listed after the mirror; each item shows the camera's picture with its
  // effect, made when the menu opens.
  QMenu* effectMenu = new QMenu(fMenu);
  KeepSource(effectMenu->menuAction(), QT_TR_NOOP("効果"));
  effectMenu->setObjectName(QStringLiteral("EffectMenu"));
  // A widget does not take ownership of the style it is given, so the submenu is made its parent
  // and deletes it.
  auto* iconStyle = new TPreviewIconStyle;
  iconStyle->setParent(effectMenu);
  effectMenu->setStyle(iconStyle);
  // The countdown's title must already be in the menu, as it marks the place: the effects go in
  // just before it, right after the mirror.
  fMenu->insertMenu(countdown->menuAction(), effectMenu);
  auto* effects = new QActionGroup(this);
  for (size_t i = 0; i < PictureEffects.size(); ++i) {
    const TPictureEffect effect = PictureEffects[i];
    QAction* action = effectMenu->addAction(QString());
    KeepSource(action, EffectSource(effect));
    QString name = PictureEffectName(effect);
    // Needs a name of at least one character. A name "mono" would give the object name
    // "ActionEffectMono".
    name[0] = name[0].toUpper();
    action->setObjectName(QStringLiteral("ActionEffect") + name);
    action->setCheckable(true);
    effects->addAction(action);
    connect(action, &QAction::triggered, this, [this, effect] {
      TBoothOptions options = fShown;
      options.Effect = effect;
      Choose(options);
    });
    fEffects[i] = action;
  }
  connect(effectMenu, &QMenu::aboutToShow, this, &TOptionsMenu::ShowEffectPreviews);
  // Marks the options fShown starts with. Any action Show uses has to be made above this line.
  Show(fShown);
}

const char* TOptionsMenu::EffectSource(TPictureEffect Effect) {
  switch (Effect) {
    case TPictureEffect::None:
      return QT_TR_NOOP("なし");
    case TPictureEffect::Mono:
      return QT_TR_NOOP("モノクロ");
    case TPictureEffect::Sepia:
      return QT_TR_NOOP("セピア");
    case TPictureEffect::Negative:
      return QT_TR_NOOP("ネガ");
    case TPictureEffect::Poster:
      return QT_TR_NOOP("ポスター");
    case TPictureEffect::Cool:
      return QT_TR_NOOP("寒色");
  }
  // Reached only by a value outside the cases. With no default in the switch, a compiler that
  // checks enum switches can point out a new effect that has no text.
  return "";
}

void TOptionsMenu::ShowEffectPreviews() {
  // Runs at each opening of the submenu, so the previews do not follow the camera while it stays
  // open. Without a source or a picture the icons are cleared, so no earlier preview is left
  // standing. The shape is kept when scaling: 1280 by 720 becomes 64 by 36, the width being the
  // tighter limit.
  const QImage picture = fPictureSource ? fPictureSource() : QImage();
  // Made small first: each effect of a small picture costs next to nothing.
  const QImage small = picture.isNull() ? QImage()
                                        : picture.scaled(EffectPreviewSize, Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation);
  for (size_t i = 0; i < PictureEffects.size(); ++i)
    fEffects[i]->setIcon(
        small.isNull() ? QIcon()
                       : QIcon(QPixmap::fromImage(WithPictureEffect(small, PictureEffects[i]))));
}

TOptionsMenu::~TOptionsMenu() = default;

QAction* TOptionsMenu::Toggle(const char* Name, const char* Source, const QKeySequence& Key) {
  // The QString argument picks the overload below; a plain literal in its place would call this
  // one again without end.
  QAction* action = Toggle(Name, QString(), Key);
  KeepSource(action, Source);
  return action;
}

QAction* TOptionsMenu::Toggle(const char* Name, const QString& Text, const QKeySequence& Key) {
  QAction* action = fMenu->addAction(Text);
  action->setObjectName(QLatin1String(Name));
  action->setCheckable(true);
  action->setShortcut(Key);
  // The key works while any window of the application is active, the full-screen view included. An
  // empty key sequence gives the entry no key.
  action->setShortcutContext(Qt::ApplicationShortcut);
  // Keys work with the menu closed: the action belongs to the window too.
  fMenu->parentWidget()->addAction(action);
  return action;
}

// setChecked does not emit triggered, so showing the state does not ask for recording again.
void TOptionsMenu::ShowRecording(bool On) { fRecord->setChecked(On); }

void TOptionsMenu::Show(const TBoothOptions& Options) {
  // Handlers start from this copy, so options changed elsewhere must come through here, or the
  // next choice would bring the old values back. Setting the marks below does not emit triggered,
  // so no handler runs and no choice is made.
  fShown = Options;
  fLive->setChecked(Options.Live);
  fMirror->setChecked(Options.Mirror);
  fFullScreen->setChecked(Options.FullScreen);
  fCareful->setChecked(Options.Careful);
  fFit->setChecked(Options.FitToWindow);
  fBurst->setChecked(Options.Burst);
  // Compared with the number Choice stored in the action; a count outside the menu's range marks
  // none.
  for (QAction* action : fBurstCounts)
    action->setChecked(action->data().toInt() == Options.BurstCount);
  for (QAction* action : fBurstDelays)
    action->setChecked(action->data().toInt() == Options.BurstDelayMilliseconds);
  fFlash->setChecked(Options.Flash);
  fNoSound->setChecked(!Options.Sound);
  for (size_t i = 0; i < CountdownChoices.size(); ++i)
    fCountdowns[i]->setChecked(CountdownChoices[i] == Options.CountdownSeconds);
  // Before a choice, the language the window speaks is marked.
  const QString language = Options.Language.isEmpty() ? fSpoken : Options.Language;
  for (QAction* action : fLanguages) action->setChecked(action->data().toString() == language);
  for (size_t i = 0; i < PictureEffects.size(); ++i) {
    const bool chosen = PictureEffects[i] == Options.Effect;
    fEffects[i]->setChecked(chosen);
    // An item with an icon shows no check mark: the chosen effect's name is bold instead.
    QFont font = fEffects[i]->font();
    font.setBold(chosen);
    fEffects[i]->setFont(font);
  }
}

// Set is a plain function pointer, so the lambda passed for it can capture nothing and gets the
// value as an argument. The value is also stored as the action's data for Show to compare. The
// text is left empty, and the caller gives it with KeepSource.
QAction* TOptionsMenu::Choice(QMenu* Menu, QActionGroup* Group, const QString& Name, int Value,
                              void (*Set)(TBoothOptions& Options, int Value)) {
  QAction* action = Menu->addAction(QString());
  action->setObjectName(Name);
  action->setCheckable(true);
  action->setData(Value);
  Group->addAction(action);
  connect(action, &QAction::triggered, this, [this, Set, Value] {
    TBoothOptions options = fShown;
    Set(options, Value);
    Choose(options);
  });
  return action;
}

void TOptionsMenu::AddBurstChoices() {
  QMenu* count = fMenu->addMenu(QString());
  KeepSource(count->menuAction(), QT_TR_NOOP("連写の枚数"));
  count->setObjectName(QStringLiteral("BurstCountMenu"));
  auto* counts = new QActionGroup(this);
  for (int shots = BurstCountMinimum; shots <= BurstCountMaximum; ++shots) {
    QAction* action = Choice(count, counts, QStringLiteral("ActionBurstCount%1").arg(shots), shots,
                             [](TBoothOptions& Options, int Shots) { Options.BurstCount = Shots; });
    KeepSource(action, QT_TR_NOOP("%1 枚"), QString::number(shots));
    fBurstCounts.append(action);
  }

  QMenu* delay = fMenu->addMenu(QString());
  KeepSource(delay->menuAction(), QT_TR_NOOP("連写の間隔"));
  delay->setObjectName(QStringLiteral("BurstDelayMenu"));
  auto* delays = new QActionGroup(this);
  for (int milliseconds : BurstDelayChoices) {
    QAction* action = Choice(delay, delays, QStringLiteral("ActionBurstDelay%1").arg(milliseconds),
                             milliseconds, [](TBoothOptions& Options, int Milliseconds) {
                               Options.BurstDelayMilliseconds = Milliseconds;
                             });
    // Dividing by 1000.0 keeps the fraction: 1500 is shown as 1.5 and 2000 as 2, where a
    // whole-number division would show 1500 as 1. The object name keeps the milliseconds.
    KeepSource(action, QT_TR_NOOP("%1 秒"), QString::number(milliseconds / 1000.0));
    fBurstDelays.append(action);
  }

  // The caption asked for in a small dialog, the one remembered offered for editing.
  QAction* caption = fMenu->addAction(QString());
  KeepSource(caption, QT_TR_NOOP("ストリップの文字..."));
  caption->setObjectName(QStringLiteral("ActionStripCaption"));
  connect(caption, &QAction::triggered, this, [this] {
    bool given = false;
    const QString text = QInputDialog::getText(
        fMenu->parentWidget(), tr("ストリップの文字"),
        tr("連写のストリップの下の行に、日付に続けて書く文字 (空なら日付だけ):"), QLineEdit::Normal,
        fShown.StripCaption, &given);
    // Tells a cancelled dialog, which changes nothing, from an empty text confirmed, which is a
    // choice of its own.
    if (!given) return;
    // Copied after the dialog has closed, as the options may have changed while it was open.
    TBoothOptions options = fShown;
    // Trims the ends and makes each run of white space one space: "  A   B " becomes "A B".
    options.StripCaption = text.simplified();
    Choose(options);
  });

  fFlash = Toggle("ActionFlash", QT_TR_NOOP("フラッシュ"), QKeySequence());
  connect(fFlash, &QAction::triggered, this, [this](bool On) {
    TBoothOptions options = fShown;
    options.Flash = On;
    Choose(options);
  });
}

void TOptionsMenu::KeepSource(QAction* Action, const char* Source, const QString& Number) {
  // The properties come before the text, which TranslatedText reads from them. The byte array
  // holds its own copy of the source.
  Action->setProperty(SourceProperty, QByteArray(Source));
  if (!Number.isEmpty()) Action->setProperty(NumberProperty, Number);
  Action->setText(TranslatedText(*Action));
}

// Call it once the new language's translator is installed, as the texts are looked up at this
// moment.
void TOptionsMenu::Retranslate() {
  QList<QAction*> entries = AllEntries(*fMenu);
  // Brings in the next-countdown action, which is in no menu. The toggles are in both lists and
  // are set twice, to the same text. The check for a source below passes over separators, language
  // names and the window's other actions.
  entries.append(fMenu->parentWidget()->actions());
  for (QAction* action : entries)
    if (action->property(SourceProperty).isValid()) action->setText(TranslatedText(*action));
}
