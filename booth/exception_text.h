// What a handler threw, in words for the user: every place that turns a failure caught with
// catch (...) into a message asks here, so that each says the same.
#pragma once

#include <QString>

// The text of the exception being handled: what() of a std::exception, else a general sentence.
// Call only inside a catch block.
QString CurrentExceptionText();
