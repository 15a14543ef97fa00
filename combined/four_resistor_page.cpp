/*
 * Constructs the four-resistor page, handing its parent to QWidget.
 */
#include "combined/four_resistor_page.h"

namespace kw::combined {

FourResistorPage::FourResistorPage(QWidget* parent) : QWidget(parent) {}

}  // namespace kw::combined
