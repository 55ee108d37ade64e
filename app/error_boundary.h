// The one place where errors that leave a handler end: they are shown with their text and the
// program goes on. No exception crosses Qt's event loop.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class TErrorReporter {
 public:
  virtual ~TErrorReporter() = default;
  virtual void Report(const QString& Text) = 0;
};

// Shows each error in a message box, one box at a time: an error reported while a box is open
// waits for it to close. The same error again while its box is open or it waits (say from the
// next timer tick) is not shown twice.
//
// At start-up, messages reported before the window is up (a broken stamp, say) wait for it, so
// that their box never stands alone on an empty screen: after WaitForWindow they are held until
// ShowOver names the window, once it is shown; the boxes then open over it.
class TMessageBoxReporter : public TErrorReporter {
 public:
  void Report(const QString& Text) override;
  void WaitForWindow() { Holding = true; }
  void ShowOver(QWidget* Window);

 private:
  // InEventLoop: shown without waiting, from the event loop; otherwise the box waits for its
  // answer.
  void Show(const QString& Text, bool InEventLoop);
  // An open box's answer, from the event loop: the next waiting message is shown.
  void Closed();

  // Ends the deferred calls of this reporter with it.
  QObject Context;
  // The window the boxes belong to, once ShowOver has named it.
  QPointer<QWidget> Owner;
  bool Holding = false;
  bool Open = false;
  QString OpenText;
  QStringList Waiting;
};

// Runs Handler; whatever it throws is handed to Reporter.
void RunGuarded(TErrorReporter& Reporter, const std::function<void()>& Handler) noexcept;
