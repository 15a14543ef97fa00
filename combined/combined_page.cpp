/*
 * Passes the parent to QWidget and keeps the given four-resistor page pointer.
 */
#include "combined/combined_page.h"

namespace kw::combined {

CombinedPage::CombinedPage(QWidget* parent, FourResistorPage* fourResistorPage)
    : QWidget(parent), TabSheet4(fourResistorPage) {}

void CombinedPage::SetupResultGrids() {}

}  // namespace kw::combined
