// Work on the rows of a large picture, shared among the processors.
#pragma once

#include <functional>

// Calls Work(First, End) for bands of rows that together cover 0 .. Rows-1 exactly once, on the
// calling thread and on helper threads of its own, and returns when every band is done. Pictures
// of fewer than MinRowsPerBand x 2 rows, or a machine of one processor, make one band on the
// calling thread. Work must not throw and must write only the rows it is given.
void ForEachRowBand(int Rows, int MinRowsPerBand,
                    const std::function<void(int First, int End)>& Work);
