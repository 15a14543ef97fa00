#pragma once

#include "combined/list/resistor_list.h"
#include "platform/box_error.h"

namespace kw::combined {

// Where the combined-resistance page shows its error boxes. The page and the driver, which
// answers with the place, both read it here.

// The list's bad value; the dialogs' and the list files' boxes stand there too.
inline constexpr BoxPlace kListBoxPlace{120, 56};

struct ListBoxPlace {
  ListError kind;
  BoxPlace place;
};
inline constexpr ListBoxPlace kListBoxPlaces[] = {
    {ListError::BadValue, kListBoxPlace},
    {ListError::EmptyList, {120, 60}},
};

inline BoxError ListErrorBox(const ListFailure& failure) {
  return ErrorBoxAt(PlaceOf(kListBoxPlaces, failure.error), failure.message);
}

}  // namespace kw::combined
