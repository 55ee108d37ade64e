// The window's layout: every control with its parent, place, size and caption, the settings
// that matter, and docked controls following the window when it is resized.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTimer>

#include "test_main.h"
#include "visual_style.h"
#include "widgets/list_box.h"
#include "window_fixture.h"

namespace {

QString Caption(const QWidget* Control) {
  if (auto* Label = qobject_cast<const QLabel*>(Control)) return Label->text();
  if (auto* Button = qobject_cast<const QPushButton*>(Control)) return Button->text();
  // The designed item of a combo box; start-up appends the stamps after it.
  if (auto* Combo = qobject_cast<const QComboBox*>(Control)) return Combo->itemText(0);
  return {};
}

// The part of a control where its caption is drawn, as the style lays it out.
QRect CaptionArea(QWidget* Control) {
  if (auto* Button = qobject_cast<QPushButton*>(Control)) {
    QStyleOptionButton Option;
    Option.initFrom(Button);
    Option.text = Button->text();
    return Button->style()->subElementRect(QStyle::SE_PushButtonContents, &Option, Button);
  }
  if (auto* Combo = qobject_cast<QComboBox*>(Control)) {
    QStyleOptionComboBox Option;
    Option.initFrom(Combo);
    Option.frame = true;
    return Combo->style()->subControlRect(QStyle::CC_ComboBox, &Option,
                                          QStyle::SC_ComboBoxEditField, Combo);
  }
  if (auto* Label = qobject_cast<QLabel*>(Control)) {
    const int Margin = Label->margin();
    return Label->contentsRect().adjusted(Margin, Margin, -Margin, -Margin);
  }
  return Control->contentsRect();
}

// How many pixels along the outer two-pixel ring of the two pictures differ.
int ChangedEdgePixels(const QImage& A, const QImage& B, int& RingPixels) {
  int Changed = 0;
  RingPixels = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) {
      if (x >= 2 && y >= 2 && x < A.width() - 2 && y < A.height() - 2) continue;
      ++RingPixels;
      if (A.pixel(x, y) != B.pixel(x, y)) ++Changed;
    }
  return Changed;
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
    auto Row = [](const char* Name, const char* Parent, QRect Place, const char* Text = "") {
      QTest::newRow(Name) << QString(Parent) << Place << QString::fromUtf8(Text);
    };
    Row("Panel1_Top", "F_Pelmora", {0, 0, 784, 145});
    Row("Panel1", "Panel1_Top", {1, 1, 183, 143});
    Row("Label1", "Panel1", {10, 8, 110, 18}, "WebCamの選択：");
    Row("lb_video", "Panel1", {1, 37, 181, 105});
    Row("Panel2", "Panel1_Top", {184, 1, 502, 143});
    Row("Label2", "Panel2", {5, 6, 204, 18}, "メディアタイプの選択（幅、高さ等）：");
    Row("gousei1", "Panel2", {471, 8, 25, 16});
    Row("lb_media", "Panel2", {1, 37, 500, 105});
    Row("cb_stamps", "Panel2", {231, 5, 202, 26}, "スタンプなし");
    Row("Panel4", "Panel1_Top", {686, 1, 97, 143});
    Row("B_TakePicture", "Panel4", {1, 1, 95, 91}, "撮影(&T)");
    Row("B_Show", "Panel4", {1, 92, 95, 50}, "保存先フォルダを開く");
    Row("Panel1_bottom", "F_Pelmora", {0, 145, 784, 566});
    Row("Panel3", "Panel1_bottom", {1, 1, 782, 35});
    Row("Label5", "Panel3", {10, 5, 55, 18}, "プレビュー");
    Row("Label3", "Panel3", {71, 5, 31, 18}, "30%");
    Row("ScrollBar1", "Panel3", {108, 5, 146, 24});
    Row("Label4", "Panel3", {260, 5, 39, 18}, "100%");
    Row("Label6", "Panel3", {324, 5, 96, 18}, "保存先フォルダ：");
    Row("StatusBar1", "Panel1_bottom", {1, 546, 782, 19});
    Row("Panel5", "Panel1_bottom", {1, 36, 782, 510});
    Row("ScrollBox1", "Panel5", {121, 1, 660, 508});
    Row("ImgVideo", "ScrollBox1", {0, 0, 105, 105});
    Row("VideoWindow1_", "ScrollBox1", {3, 111, 0, 10});
    Row("Panel6", "Panel5", {1, 1, 120, 508});
    Row("img_prev", "Panel6", {0, 160, 120, 120});
  }

  void Controls() {
    QFETCH(QString, Parent);
    QFETCH(QRect, Place);
    QFETCH(QString, Text);
    const QString Name = QString::fromUtf8(QTest::currentDataTag());
    auto* Control = Fixture.Window->findChild<QWidget*>(Name);
    QVERIFY(Control);
    // Controls inside the scroll box live on its viewport, the part that scrolls.
    QWidget* Expected =
        Parent == "F_Pelmora" ? Fixture.Window.get() : Fixture.Window->findChild<QWidget*>(Parent);
    if (auto* Box = qobject_cast<QScrollArea*>(Expected)) Expected = Box->viewport();
    QCOMPARE(Control->parentWidget(), Expected);
    QCOMPARE(Control->geometry(), Place);
    QCOMPARE(Caption(Control), Text);
  }

  void Settings() {
    TF_Pelmora& Window = *Fixture.Window;
    QCOMPARE(Window.windowTitle(), QString("Pelmora"));
    QCOMPARE(Window.size(), QSize(784, 711));
    QCOMPARE(Window.font().pixelSize(), 15);
    QCOMPARE(Fixture.Control<QListWidget>("lb_media")->font().pixelSize(), 13);
    QCOMPARE(Fixture.Control<QLabel>("Label1")->font().pixelSize(), 15);
    QVERIFY2(QFontInfo(Window.font()).family().startsWith("IPA"),
             qPrintable(QFontInfo(Window.font()).family()));
    QCOMPARE(Fixture.Control<TListBox>("lb_video")->itemHeight(), 18);

    auto* Zoom = Fixture.Control<QScrollBar>("ScrollBar1");
    QCOMPARE(Zoom->orientation(), Qt::Horizontal);
    QCOMPARE(QList<int>({Zoom->minimum(), Zoom->maximum(), Zoom->value(), Zoom->singleStep(),
                         Zoom->pageStep()}),
             QList<int>({30, 100, 60, 5, 10}));

    auto* Stamps = Fixture.Control<QComboBox>("cb_stamps");
    QVERIFY(!Stamps->isEditable());

    QVERIFY(!Fixture.Control<QWidget>("img_prev")->isVisible());
    QVERIFY(!Fixture.Control<QWidget>("VideoWindow1_")->isVisible());
    QVERIFY(Fixture.Control<QStatusBar>("StatusBar1")->currentMessage().isEmpty());
    auto* Box = Fixture.Control<QScrollArea>("ScrollBox1");
    QVERIFY(!Box->widgetResizable());
    QCOMPARE(Box->widget(), Fixture.Control<QWidget>("ImgVideo"));

    // The photo folder's label keeps its place and sizes itself to its text.
    auto* SavePath = Fixture.Control<QLabel>("l_SavePath");
    QCOMPARE(SavePath->pos(), QPoint(426, 5));
    QCOMPARE(SavePath->height(), 18);
    QCOMPARE(SavePath->width(), SavePath->sizeHint().width());

    // Timer_First switches itself off at its first tick.
    QTRY_VERIFY(!Window.findChild<QTimer*>("Timer_First")->isActive());
    struct TTimerSetting {
      const char* Name;
      int Interval;
      bool Active;
    };
    for (const TTimerSetting& Setting :
         {TTimerSetting{"Timer_First", 1, false}, TTimerSetting{"TimerGrab", 300, true},
          TTimerSetting{"TimerTake", 20, false}}) {
      auto* Timer = Window.findChild<QTimer*>(Setting.Name);
      QVERIFY2(Timer, Setting.Name);
      QCOMPARE(Timer->interval(), Setting.Interval);
      QCOMPARE(Timer->isActive(), Setting.Active);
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

  // Every caption shows whole in its control, at the window's character height; the caption of
  // a button that wraps fits in its lines, and so do the items of the stamp list.
  void CaptionsShowWhole() {
    QStringList Checked;
    for (QWidget* Control : Fixture.Window->findChildren<QWidget*>()) {
      QStringList Texts;
      int Flags = Qt::AlignLeft | Qt::TextShowMnemonic;
      if (auto* Label = qobject_cast<QLabel*>(Control)) {
        Texts = {Label->text()};
        if (Label->wordWrap()) Flags |= Qt::TextWordWrap;
      }
      if (auto* Button = qobject_cast<QPushButton*>(Control)) {
        Texts = {Button->text()};
        if (Button->property("wordWrap").toBool()) Flags |= Qt::TextWordWrap;
      }
      if (auto* Combo = qobject_cast<QComboBox*>(Control))
        for (int i = 0; i < Combo->count(); ++i) Texts.append(Combo->itemText(i));
      if (Texts.isEmpty() || !Control->isVisibleTo(Fixture.Window.get())) continue;

      const QRect Area = CaptionArea(Control);
      const QFontMetrics Metrics(Control->font());
      QVERIFY2(QFontInfo(Control->font()).pixelSize() == 15, qPrintable(Control->objectName()));
      for (const QString& Text : Texts) {
        const QRect Needed = Metrics.boundingRect(Area, Flags, Text);
        const QString Where = Control->objectName() + ": " + Text +
                              QString(" needs %1 x %2 in %3 x %4")
                                  .arg(Needed.width())
                                  .arg(Needed.height())
                                  .arg(Area.width())
                                  .arg(Area.height());
        QVERIFY2(Needed.width() <= Area.width() && Needed.height() <= Area.height(),
                 qPrintable(Where));
      }
      Checked.append(Control->objectName());
    }
    for (const char* Name : {"Label2", "Label5", "B_TakePicture", "B_Show", "cb_stamps"})
      QVERIFY2(Checked.contains(Name), Name);
  }

  void FocusIsMarked_data() {
    QTest::addColumn<QString>("Elsewhere");
    for (const char* Name : {"B_TakePicture", "B_Show", "cb_stamps", "ScrollBar1", "lb_video"})
      QTest::newRow(Name) << "lb_media";
    QTest::newRow("lb_media") << "lb_video";
  }

  // Keyboard users see where Space and the arrows go: the focused control's edge changes.
  void FocusIsMarked() {
    QFETCH(QString, Elsewhere);
    auto* Control = Fixture.Window->findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
    Fixture.Window->findChild<QWidget*>(Elsewhere)->setFocus();
    QVERIFY(!Control->hasFocus());
    const QImage Plain = Control->grab().toImage();
    Control->setFocus(Qt::TabFocusReason);
    QVERIFY(Control->hasFocus());
    const QImage Focused = Control->grab().toImage();
    int Ring = 0;
    const int Changed = ChangedEdgePixels(Plain, Focused, Ring);
    QVERIFY2(Changed * 2 >= Ring,
             qPrintable(QString("%1 of %2 edge pixels changed").arg(Changed).arg(Ring)));
  }
};

PELMORA_TEST_MAIN(TLayoutTest)
#include "layout_test.moc"
