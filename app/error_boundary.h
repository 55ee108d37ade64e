// The one place where errors that leave a handler end: they are shown with their text and the
// program goes on. No exception crosses Qt's event loop.
#pragma once

#include <QSet>
#include <QString>

#include <functional>

class TErrorReporter {
 public:
  virtual ~TErrorReporter() = default;
  virtual void Report(const QString& Text) = 0;
};

// Shows each error in a message box. While a box with the same text is open, the same error
// again (say from the next timer tick) opens no second one.
class TMessageBoxReporter : public TErrorReporter {
 public:
  void Report(const QString& Text) override;

 private:
  QSet<QString> OpenTexts;
};

// Runs Handler; whatever it throws is handed to Reporter.
void RunGuarded(TErrorReporter& Reporter, const std::function<void()>& Handler) noexcept;
