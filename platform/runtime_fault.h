#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kw {

// The run-time's error: a failed conversion or a floating-point fault. It carries the
// message exactly as the run-time raises it, without the "." that the generic box adds.
class RuntimeFault : public std::runtime_error {
 public:
  explicit RuntimeFault(const std::string& message)
      : std::runtime_error(message), message_(message) {}

  // The whole message; what() ends at a NUL that a quoted text may hold.
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

inline constexpr std::string_view kZeroDivideMessage = "0 による浮動小数点数除算";
inline constexpr std::string_view kOverflowMessage = "浮動小数点数のオーバーフロー";
inline constexpr std::string_view kInvalidOpMessage = "不正な浮動小数点数演算命令";
// What the run-time says of memory that the system does not have.
inline constexpr std::string_view kOutOfMemoryMessage = "メモリが不足しています";

[[noreturn]] void RaiseNotAFloat(std::string_view text);
[[noreturn]] void RaiseNotAnInteger(std::string_view text);
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalidOp();

}  // namespace kw
