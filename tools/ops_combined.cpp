#include "tools/calc_protocol.h"

namespace kw::calc {

void RegisterCombinedOps(OpTable& table) {
  (void)table;
}

}  // namespace kw::calc
