/*
 * Refuses --careful at run time: the call throws, never returns.
 */
#include <stdexcept>

#include "careful_whole_search.h"

TWholeSearch CarefulWholeSearch(THaar&, const std::string&) {
  throw std::runtime_error("--careful: this build has no careful search (it needs Qt)");
}
