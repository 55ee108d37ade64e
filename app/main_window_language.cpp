// The window's language, changed at once, and its help: the user's guide in that language.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>

#include "caption_fit.h"
#include "full_screen.h"
#include "language.h"
#include "main_window.h"
#include "options_menu.h"
#include "ui_main_window.h"
#include "user_guide.h"
#include "window_messages.h"

void TF_Pelmora::SetUpHelp() {
  HelpAction = new QAction(this);
  HelpAction->setObjectName(QStringLiteral("ActionHelp"));
  HelpAction->setText(tr("ヘルプ"));
  HelpAction->setShortcut(QKeySequence(Qt::Key_F1));
  // F1 works in full screen too, as the menu's other keys do.
  HelpAction->setShortcutContext(Qt::ApplicationShortcut);
  addAction(HelpAction);
  PreviewMenu()->addSeparator();
  PreviewMenu()->addAction(HelpAction);
  connect(HelpAction, &QAction::triggered, this,
          [this] { Guard([this] { OpenUserGuide(Services.DataFolder, SpokenLanguage()); }); });
}

void TF_Pelmora::ApplyLanguage(const QString& Language) {
  InstallLanguage(*QCoreApplication::instance(), Language);
  // Qt posts the change to each window; it is taken now, so that the window has its new texts
  // before anything else is said.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TF_Pelmora::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange && ui && OptionsMenu) RetranslateWindow();
}

void TF_Pelmora::RetranslateWindow() {
  // The captions of the layout file in the language's faces, each fitted to its place again.
  ApplyWindowFont();
  ui->retranslateUi(this);
  for (QLabel* caption : findChildren<QLabel*>()) {
    if (caption != ui->l_SavePath && !caption->wordWrap() && caption->parent() != ui->Panel5)
      FitCaptionWidth(*caption);
  }
  for (int item = 1; item < ui->cb_stamps->count(); ++item)
    ui->cb_stamps->setItemText(item,
                               WindowText::StampName(ui->cb_stamps->itemData(item).toString()));
  ui->img_prev->setToolTip(tr("クリックすると最後の写真を開きます"));
  OptionsMenu->Retranslate();
  HelpAction->setText(tr("ヘルプ"));

  // The texts made from the booth's state: the camera's trouble, the lists' rows (their sizes
  // follow their new texts) and the recent photos' tooltips.
  const QString trouble = TroubleText();
  if (!trouble.isEmpty()) {
    l_CameraTrouble->setText(trouble);
    PlaceCameraProblemLine();
  }
  if (FullScreen) FullScreen->SetTrouble(trouble);
  for (QListView* list :
       {static_cast<QListView*>(ui->lb_video), static_cast<QListView*>(ui->lb_media)}) {
    list->doItemsLayout();
    list->viewport()->update();
  }
  ShowRecentPhotos();
}
