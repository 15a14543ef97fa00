#include "tools/calc_protocol.h"

namespace kw::calc {

void RegisterColorCodeOps(OpTable& table) {
  (void)table;
}

}  // namespace kw::calc
