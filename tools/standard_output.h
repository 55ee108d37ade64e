// pelmora-detect's standard output, checked: output that is lost (a closed descriptor, a full
// disk, a reader gone) must not end in exit status 0 as if the results had been delivered.
#pragma once

#include <stdexcept>
#include <string>

// Thrown when the output cannot be written; the message is the system's reason.
class TOutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws TOutputError when standard output is not open at all (started with ">&-"), before
// anything is written: the first file opened would otherwise take its descriptor.
void CheckOutputOpen();

// Writes Line and a newline and flushes them, so that each picture's line is out before the next
// search; throws TOutputError when they cannot be written.
void WriteLine(const std::string& Line);

// Closes standard output, which reports what the system could not write until then; throws
// TOutputError when it fails.
void CloseOutput();
