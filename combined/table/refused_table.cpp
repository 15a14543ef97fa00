/*
 * Joins the out-of-memory text to the missing table's size, whose full-width digit is at size - 2.
 */
#include "combined/table/refused_table.h"

#include "platform/runtime_fault.h"

namespace kw::combined {

std::string RefusedTableMessage(int size) {
  const char* digits[] = {"２", "３", "４"};
  return std::string(kOutOfMemoryMessage) + ".\n" + digits[size - 2] +
         "本の組み合わせの表は作成できませんでした";
}

}  // namespace kw::combined
