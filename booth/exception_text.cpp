/*
 * Rethrows the handled exception to learn its type; with none, throw ends the program.
 */
#include "booth/exception_text.h"

#include <exception>

#include "booth/booth_messages.h"

QString CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return QString::fromUtf8(failure.what());
  } catch (...) {
    return BoothText::UnknownFailure();
  }
}
