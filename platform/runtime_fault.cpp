/*
 * Builds the fault messages and throws them as RuntimeFault, so a caller's path ends at the call;
 * the conversion faults quote the rejected text whole.
 */
#include "platform/runtime_fault.h"

namespace kw {

void RaiseNotAFloat(std::string_view text) {
  throw RuntimeFault("'" + std::string(text) + "' は浮動小数点数ではありません");
}

void RaiseNotAnInteger(std::string_view text) {
  throw RuntimeFault("'" + std::string(text) + "' は整数ではありません");
}

void RaiseZeroDivide() {
  throw RuntimeFault(std::string(kZeroDivideMessage));
}
void RaiseOverflow() {
  throw RuntimeFault(std::string(kOverflowMessage));
}
void RaiseInvalidOp() {
  throw RuntimeFault(std::string(kInvalidOpMessage));
}

}  // namespace kw
