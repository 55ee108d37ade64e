#include "options_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include <tuple>

namespace {
// The Japanese text an entry was made with, and the number it names, for a change of language.
constexpr char SourceProperty[] = "pelmoraSource";
constexpr char NumberProperty[] = "pelmoraNumber";

QString TranslatedText(const QAction& Action) {
  const QByteArray source = Action.property(SourceProperty).toByteArray();
  const QString text = QCoreApplication::translate("TOptionsMenu", source.constData());
  const QVariant number = Action.property(NumberProperty);
  return number.isValid() ? text.arg(number.toInt()) : text;
}

// The entries of Menu and of its submenus, the submenus' own included.
QList<QAction*> AllEntries(const QMenu& Menu) {
  QList<QAction*> entries;
  for (QAction* action : Menu.actions()) {
    entries.append(action);
    if (action->menu()) entries.append(AllEntries(*action->menu()));
  }
  return entries;
}
}  // namespace

TOptionsMenu::TOptionsMenu(QWidget* Window, QString Spoken)
    : QObject(Window), fMenu(new QMenu(Window)), fSpoken(std::move(Spoken)) {
  fMenu->setObjectName(QStringLiteral("PreviewMenu"));
  fLive = Toggle("ActionLive", QT_TR_NOOP("なめらか表示"), QKeySequence(Qt::CTRL | Qt::Key_L));
  fMirror = Toggle("ActionMirror", QT_TR_NOOP("鏡像表示"), QKeySequence(Qt::CTRL | Qt::Key_M));

  QMenu* countdown = fMenu->addMenu(tr("カウントダウン"));
  KeepSource(countdown->menuAction(), QT_TR_NOOP("カウントダウン"));
  countdown->setObjectName(QStringLiteral("CountdownMenu"));
  auto* group = new QActionGroup(this);
  for (size_t i = 0; i < CountdownChoices.size(); ++i) {
    const int seconds = CountdownChoices[i];
    QAction* action = countdown->addAction(QString());
    if (seconds == 0)
      KeepSource(action, QT_TR_NOOP("なし"));
    else
      KeepSource(action, QT_TR_NOOP("%1 秒"), seconds);
    action->setObjectName(QStringLiteral("ActionCountdown%1").arg(seconds));
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, seconds] {
      TBoothOptions options = fShown;
      options.CountdownSeconds = seconds;
      Choose(options);
    });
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
    options.CountdownSeconds = CountdownChoices[(i + 1) % CountdownChoices.size()];
    Choose(options);
  });
  countdown->menuAction()->setShortcut(next->shortcut());
  fBurst = Toggle("ActionBurst", QT_TR_NOOP("連写"), QKeySequence(Qt::CTRL | Qt::Key_B));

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
  connect(fRecord, &QAction::triggered, this, [this](bool On) { emit RecordAsked(On); });
  connect(fNoSound, &QAction::triggered, this, [this](bool On) {
    TBoothOptions options = fShown;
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
  for (const auto& [name, code, text] :
       {std::tuple{"ActionLanguageJapanese", LanguageJapanese, QStringLiteral("日本語")},
        std::tuple{"ActionLanguageEnglish", LanguageEnglish, QStringLiteral("English")}}) {
    QAction* action = language->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    action->setData(code);
    languages->addAction(action);
    connect(action, &QAction::triggered, this, [this, code = code] {
      TBoothOptions options = fShown;
      options.Language = code;
      Choose(options);
    });
    fLanguages.append(action);
  }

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
  Show(fShown);
}

TOptionsMenu::~TOptionsMenu() = default;

QAction* TOptionsMenu::Toggle(const char* Name, const char* Source, const QKeySequence& Key) {
  QAction* action = Toggle(Name, QString(), Key);
  KeepSource(action, Source);
  return action;
}

QAction* TOptionsMenu::Toggle(const char* Name, const QString& Text, const QKeySequence& Key) {
  QAction* action = fMenu->addAction(Text);
  action->setObjectName(QLatin1String(Name));
  action->setCheckable(true);
  action->setShortcut(Key);
  action->setShortcutContext(Qt::ApplicationShortcut);
  // Keys work with the menu closed: the action belongs to the window too.
  fMenu->parentWidget()->addAction(action);
  return action;
}

void TOptionsMenu::ShowRecording(bool On) { fRecord->setChecked(On); }

void TOptionsMenu::Show(const TBoothOptions& Options) {
  fShown = Options;
  fLive->setChecked(Options.Live);
  fMirror->setChecked(Options.Mirror);
  fFullScreen->setChecked(Options.FullScreen);
  fCareful->setChecked(Options.Careful);
  fFit->setChecked(Options.FitToWindow);
  fBurst->setChecked(Options.Burst);
  fNoSound->setChecked(!Options.Sound);
  for (size_t i = 0; i < CountdownChoices.size(); ++i)
    fCountdowns[i]->setChecked(CountdownChoices[i] == Options.CountdownSeconds);
  // Before a choice, the language the window speaks is marked.
  const QString language = Options.Language.isEmpty() ? fSpoken : Options.Language;
  for (QAction* action : fLanguages) action->setChecked(action->data().toString() == language);
}

void TOptionsMenu::KeepSource(QAction* Action, const char* Source, std::optional<int> Number) {
  Action->setProperty(SourceProperty, QByteArray(Source));
  if (Number) Action->setProperty(NumberProperty, *Number);
  Action->setText(TranslatedText(*Action));
}

void TOptionsMenu::Retranslate() {
  QList<QAction*> entries = AllEntries(*fMenu);
  entries.append(fMenu->parentWidget()->actions());
  for (QAction* action : entries)
    if (action->property(SourceProperty).isValid()) action->setText(TranslatedText(*action));
}
