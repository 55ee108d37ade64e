// The one error the detector reports about a cascade.
#pragma once

#include <stdexcept>

// A cascade that cannot be read or is malformed. The text names the file (or the text's source)
// and the fault, ready to be shown to a user.
class THaarError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
