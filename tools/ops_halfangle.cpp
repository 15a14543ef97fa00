#include "tools/calc_protocol.h"

namespace kw::calc {

void RegisterHalfAngleOps(OpTable& table) {
  (void)table;
}

}  // namespace kw::calc
