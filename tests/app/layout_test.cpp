// The window's layout: every control with its parent, place, size and caption, the settings
// that matter, and docked controls following the window when it is resized.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "test_main.h"
#include "visual_style.h"
#include "widgets/button.h"
#include "widgets/list_box.h"
#include "window_fixture.h"

namespace {

QString Caption(const QWidget* Control) {
  if (auto* label = qobject_cast<const QLabel*>(Control)) return label->text();
  if (auto* button = qobject_cast<const QPushButton*>(Control)) return button->text();
  // The designed item of a combo box; start-up appends the stamps after it.
  if (auto* combo = qobject_cast<const QComboBox*>(Control)) return combo->itemText(0);
  return {};
}

// The part of a control where its caption is drawn, as the style lays it out.
QRect CaptionArea(QWidget* Control) {
  if (auto* button = qobject_cast<QPushButton*>(Control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  if (auto* combo = qobject_cast<QComboBox*>(Control)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = true;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                          QStyle::SC_ComboBoxEditField, combo);
  }
  if (auto* label = qobject_cast<QLabel*>(Control)) {
    const int margin = label->margin();
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
  }
  return Control->contentsRect();
}

// How many pixels along the outer two-pixel ring of the two pictures differ.
int ChangedEdgePixels(const QImage& A, const QImage& B, int& RingPixels) {
  int changed = 0;
  RingPixels = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) {
      if (x >= 2 && y >= 2 && x < A.width() - 2 && y < A.height() - 2) continue;
      ++RingPixels;
      if (A.pixel(x, y) != B.pixel(x, y)) ++changed;
    }
  return changed;
}

// The contrast of two colours as WCAG reckons it, from 1 (the same) to 21 (black on white).
double Contrast(const QColor& A, const QColor& B) {
  const auto luminance = [](const QColor& Colour) {
    const auto linear = [](double Channel) {
      return Channel <= 0.03928 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Colour.redF()) + 0.7152 * linear(Colour.greenF()) +
           0.0722 * linear(Colour.blueF());
  };
  const double a = luminance(A), b = luminance(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace

class TLayoutTest : public QObject {
  Q_OBJECT

 private:
  TWindowFixture Fixture;

 private slots:
  void initTestCase() {
    // In the program's own look, whose borders and padding take room from the captions.
    ApplyVisualStyle(*qApp, *Fixture.Reporter);
    Fixture.Create();
    Fixture.Window->show();
    QVERIFY(QTest::qWaitForWindowActive(Fixture.Window.get()));
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
  }

  void Controls_data() {
    QTest::addColumn<QString>("Parent");
    QTest::addColumn<QRect>("Place");
    QTest::addColumn<QString>("Text");
    auto row = [](const char* Name, const char* Parent, QRect Place, const char* Text = "") {
      QTest::newRow(Name) << QString(Parent) << Place << QString::fromUtf8(Text);
    };
    row("Panel1_Top", "F_Pelmora", {0, 0, 784, 145});
    row("Panel1", "Panel1_Top", {1, 1, 183, 143});
    row("Label1", "Panel1", {10, 8, 110, 18}, "WebCamの選択：");
    row("lb_video", "Panel1", {1, 37, 181, 105});
    row("Panel2", "Panel1_Top", {184, 1, 502, 143});
    row("Label2", "Panel2", {5, 6, 204, 18}, "メディアタイプの選択（幅、高さ等）：");
    row("gousei1", "Panel2", {471, 8, 25, 16});
    row("lb_media", "Panel2", {1, 37, 500, 105});
    row("cb_stamps", "Panel2", {231, 5, 202, 26}, "スタンプなし");
    row("Panel4", "Panel1_Top", {686, 1, 97, 143});
    row("B_TakePicture", "Panel4", {1, 1, 95, 91}, "撮影(&T)");
    row("B_Show", "Panel4", {1, 92, 95, 50}, "保存先フォルダを開く");
    row("Panel1_bottom", "F_Pelmora", {0, 145, 784, 566});
    row("Panel3", "Panel1_bottom", {1, 1, 782, 35});
    row("Label5", "Panel3", {10, 5, 55, 18}, "プレビュー");
    row("Label3", "Panel3", {71, 5, 31, 18}, "30%");
    row("ScrollBar1", "Panel3", {108, 5, 146, 24});
    row("Label4", "Panel3", {260, 5, 39, 18}, "100%");
    row("Label6", "Panel3", {324, 5, 96, 18}, "保存先フォルダ：");
    row("StatusBar1", "Panel1_bottom", {1, 546, 782, 19});
    row("Panel5", "Panel1_bottom", {1, 36, 782, 510});
    row("ScrollBox1", "Panel5", {121, 1, 660, 508});
    row("ImgVideo", "ScrollBox1", {0, 0, 105, 105});
    row("VideoWindow1_", "ScrollBox1", {3, 111, 0, 10});
    row("Panel6", "Panel5", {1, 1, 120, 508});
    row("img_prev", "Panel6", {0, 160, 120, 120});
  }

  void Controls() {
    QFETCH(QString, Parent);
    QFETCH(QRect, Place);
    QFETCH(QString, Text);
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    auto* control = Fixture.Window->findChild<QWidget*>(name);
    QVERIFY(control);
    // Controls inside the scroll box live on its viewport, the part that scrolls.
    QWidget* expected =
        Parent == "F_Pelmora" ? Fixture.Window.get() : Fixture.Window->findChild<QWidget*>(Parent);
    if (auto* box = qobject_cast<QScrollArea*>(expected)) expected = box->viewport();
    QCOMPARE(control->parentWidget(), expected);
    QCOMPARE(control->geometry(), Place);
    QCOMPARE(Caption(control), Text);
  }

  void Settings() {
    TF_Pelmora& window = *Fixture.Window;
    QCOMPARE(window.windowTitle(), QString("Pelmora"));
    QCOMPARE(window.size(), QSize(784, 711));
    QCOMPARE(window.font().pixelSize(), 15);
    QCOMPARE(Fixture.Control<TListBox>("lb_media")->font().pixelSize(), 13);
    QCOMPARE(Fixture.Control<QLabel>("Label1")->font().pixelSize(), 15);
    QVERIFY2(QFontInfo(window.font()).family().startsWith("IPA"),
             qPrintable(QFontInfo(window.font()).family()));
    // The menu and a message box, windows of their own, show the window's family too, not the
    // desktop's monospaced Japanese one.
    QMessageBox question(QMessageBox::Information, QStringLiteral("Pelmora"),
                         QStringLiteral("テスト"));
    for (const QWidget* other : {static_cast<const QWidget*>(window.PreviewMenu()),
                                 static_cast<const QWidget*>(&question)})
      QCOMPARE(QFontInfo(other->font()).family(), QFontInfo(window.font()).family());
    QCOMPARE(Fixture.Control<TListBox>("lb_video")->itemHeight(), 18);

    auto* zoom = Fixture.Control<QScrollBar>("ScrollBar1");
    QCOMPARE(zoom->orientation(), Qt::Horizontal);
    QCOMPARE(QList<int>({zoom->minimum(), zoom->maximum(), zoom->value(), zoom->singleStep(),
                         zoom->pageStep()}),
             QList<int>({30, 100, 60, 5, 10}));

    auto* stamps = Fixture.Control<QComboBox>("cb_stamps");
    QVERIFY(!stamps->isEditable());

    QVERIFY(!Fixture.Control<QWidget>("img_prev")->isVisible());
    QVERIFY(!Fixture.Control<QWidget>("VideoWindow1_")->isVisible());
    QVERIFY(Fixture.Control<QStatusBar>("StatusBar1")->currentMessage().isEmpty());
    auto* box = Fixture.Control<QScrollArea>("ScrollBox1");
    QVERIFY(!box->widgetResizable());
    QCOMPARE(box->widget(), Fixture.Control<QWidget>("ImgVideo"));

    // The photo folder's label keeps its place and sizes itself to its text.
    auto* savePath = Fixture.Control<QLabel>("l_SavePath");
    QCOMPARE(savePath->pos(), QPoint(426, 5));
    QCOMPARE(savePath->height(), 18);
    QCOMPARE(savePath->width(), savePath->sizeHint().width());

    // Timer_First switches itself off at its first tick.
    QTRY_VERIFY(!window.findChild<QTimer*>("Timer_First")->isActive());
    struct TTimerSetting {
      const char* Name;
      int Interval;
      bool Active;
    };
    for (const TTimerSetting& setting :
         {TTimerSetting{"Timer_First", 1, false}, TTimerSetting{"TimerGrab", 300, true},
          TTimerSetting{"TimerTake", 20, false}}) {
      auto* timer = window.findChild<QTimer*>(setting.Name);
      QVERIFY2(timer, setting.Name);
      QCOMPARE(timer->interval(), setting.Interval);
      QCOMPARE(timer->isActive(), setting.Active);
    }
  }

  // Docked controls follow the window; the others keep their places.
  void DockedControlsFollowTheWindow() {
    Fixture.Window->resize(984, 811);
    QCOMPARE(Fixture.Control<QWidget>("Panel1_Top")->geometry(), QRect(0, 0, 984, 145));
    QCOMPARE(Fixture.Control<QWidget>("Panel2")->geometry(), QRect(184, 1, 702, 143));
    QCOMPARE(Fixture.Control<QWidget>("Panel4")->geometry(), QRect(886, 1, 97, 143));
    QCOMPARE(Fixture.Control<QWidget>("lb_media")->geometry(), QRect(1, 37, 700, 105));
    QCOMPARE(Fixture.Control<QWidget>("Panel1_bottom")->geometry(), QRect(0, 145, 984, 666));
    QCOMPARE(Fixture.Control<QWidget>("StatusBar1")->geometry(), QRect(1, 646, 982, 19));
    QCOMPARE(Fixture.Control<QWidget>("ScrollBox1")->geometry(), QRect(121, 1, 860, 608));
    QCOMPARE(Fixture.Control<QWidget>("cb_stamps")->geometry(), QRect(231, 5, 202, 26));
    Fixture.Window->resize(784, 711);
    QCOMPARE(Fixture.Control<QWidget>("B_Show")->geometry(), QRect(1, 92, 95, 50));
  }

  // Made as small as the user can, the window keeps every control whole: the stamp list within
  // the format panel, both buttons, the zoom bar and some preview.
  void SmallWindowKeepsEveryControl() {
    Fixture.Window->resize(500, 400);
    QVERIFY(Fixture.Window->width() > 500);
    const QWidget* panel = Fixture.Control<QWidget>("Panel2");
    QVERIFY(panel->rect().contains(Fixture.Control<QWidget>("cb_stamps")->geometry()));
    QVERIFY(Fixture.Control<QWidget>("Panel4")->geometry().left() >= panel->geometry().right());
    QVERIFY(Fixture.Control<QWidget>("ScrollBox1")->height() >= 100);
    QVERIFY(Fixture.Control<QWidget>("lb_media")->width() >= 400);
    Fixture.Window->resize(784, 711);
  }

  // The folder button's caption breaks between its words (保存先 | フォルダ | を開く), never inside
  // フォルダ, and is condensed into lines that keep clear of the button's top and bottom edges
  // (three lines of the window's characters would fill it from edge to edge).
  void FolderCaptionBreaksAfterTheWord() {
    auto* button = Fixture.Control<TButton>("B_Show");
    const QRect area = button->CaptionArea();
    const QString laidOut = button->LaidOutCaption(button->text(), area);
    QCOMPARE(laidOut, QStringLiteral("保存先\nフォルダを開く"));
    const QFontMetrics drawn(button->CaptionFont(button->text(), area));
    QCOMPARE(QFontInfo(button->CaptionFont(button->text(), area)).pixelSize(), 15);
    QVERIFY2(
        laidOut.count('\n') * drawn.lineSpacing() + drawn.height() < area.height(),
        qPrintable(
            QString("%1 pixels of lines in %2").arg(2 * drawn.lineSpacing()).arg(area.height())));
    // Each line fits whole, so the style's own wrapping never cuts a word.
    for (const QString& line : laidOut.split('\n'))
      QVERIFY2(drawn.horizontalAdvance(line) <= area.width(), qPrintable(line));
    // Wide enough, the caption stays on one line; a little narrower, whole words fill the lines.
    QCOMPARE(button->LaidOutCaption(button->text(), area.adjusted(0, 0, 400, 0)), button->text());
    const int twoWords = button->fontMetrics().horizontalAdvance(QStringLiteral("保存先フォルダ"));
    QCOMPARE(button->LaidOutCaption(button->text(), QRect(0, 0, twoWords, 50)),
             QStringLiteral("保存先フォルダ\nを開く"));
  }

  // Every caption shows whole in its control, at the window's character height; the caption of
  // a button that wraps fits in its lines, and so do the items of the stamp list.
  void CaptionsShowWhole() {
    QStringList checked;
    for (QWidget* control : Fixture.Window->findChildren<QWidget*>()) {
      QStringList texts;
      int flags = Qt::AlignLeft | Qt::TextShowMnemonic;
      if (auto* label = qobject_cast<QLabel*>(control)) {
        texts = {label->text()};
        if (label->wordWrap()) flags |= Qt::TextWordWrap;
      }
      if (auto* button = qobject_cast<QPushButton*>(control)) {
        texts = {button->text()};
        if (button->property("wordWrap").toBool()) flags |= Qt::TextWordWrap;
      }
      if (auto* combo = qobject_cast<QComboBox*>(control))
        for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
      if (texts.isEmpty() || !control->isVisibleTo(Fixture.Window.get())) continue;

      const QRect area = CaptionArea(control);
      const QFontMetrics metrics(control->font());
      QVERIFY2(QFontInfo(control->font()).pixelSize() == 15, qPrintable(control->objectName()));
      for (const QString& text : texts) {
        const QRect needed = metrics.boundingRect(area, flags, text);
        const QString where = control->objectName() + ": " + text +
                              QString(" needs %1 x %2 in %3 x %4")
                                  .arg(needed.width())
                                  .arg(needed.height())
                                  .arg(area.width())
                                  .arg(area.height());
        QVERIFY2(needed.width() <= area.width() && needed.height() <= area.height(),
                 qPrintable(where));
      }
      checked.append(control->objectName());
    }
    for (const char* name : {"Label2", "Label5", "B_TakePicture", "B_Show", "cb_stamps"})
      QVERIFY2(checked.contains(name), name);
  }

  void FocusIsMarked_data() {
    QTest::addColumn<QString>("Elsewhere");
    for (const char* name :
         {"B_TakePicture", "B_Show", "cb_stamps", "ScrollBar1", "lb_video", "ScrollBox1"})
      QTest::newRow(name) << "lb_media";
    QTest::newRow("lb_media") << "lb_video";
  }

  // The chosen row of a list reads as well with the list focused as the window's text does: its
  // text stands out from its background by a contrast of 4.5 at least (WCAG's AA level).
  void ChosenRowReadsWithFocus() {
    TListBox list(Fixture.Control<QWidget>("Panel1"));
    QStringListModel rows({QStringLiteral("WWWW Camera"), QStringLiteral("Other")});
    list.setModel(&rows);
    list.setGeometry(Fixture.Control<QWidget>("lb_video")->geometry());
    list.show();
    list.SetCurrentRow(0);
    list.setFocus(Qt::TabFocusReason);
    QVERIFY(list.hasFocus());
    const QImage shown = list.grab().toImage();
    const QRect row = list.visualRect(rows.index(0, 0)) & shown.rect();
    // The background is the colour at the row's left end; the text's the one farthest from it.
    const QColor background = shown.pixelColor(row.left() + 1, row.center().y());
    double best = 1;
    for (int y = row.top(); y <= row.bottom(); ++y)
      for (int x = row.left(); x <= row.right(); ++x)
        best = std::max(best, Contrast(shown.pixelColor(x, y), background));
    QVERIFY2(best >= 4.5,
             qPrintable(QString("contrast %1 on %2").arg(best).arg(background.name())));
  }

  // Keyboard users see where Space and the arrows go: the focused control's edge changes.
  void FocusIsMarked() {
    QFETCH(QString, Elsewhere);
    auto* control = Fixture.Window->findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
    Fixture.Window->findChild<QWidget*>(Elsewhere)->setFocus();
    QVERIFY(!control->hasFocus());
    const QImage plain = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    const QImage focused = control->grab().toImage();
    int ring = 0;
    const int changed = ChangedEdgePixels(plain, focused, ring);
    // Most of the two-pixel edge changes, as on the buttons (a one-pixel line changes about half
    // of it, too faint a mark).
    QVERIFY2(changed * 10 >= ring * 6,
             qPrintable(QString("%1 of %2 edge pixels changed").arg(changed).arg(ring)));
  }
};

PELMORA_TEST_MAIN(TLayoutTest)
#include "layout_test.moc"
