#include "tools/calc_protocol.h"

namespace kw::calc {

void RegisterLedOps(OpTable& table) {
  (void)table;
}

}  // namespace kw::calc
