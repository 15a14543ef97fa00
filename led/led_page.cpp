/*
 * Builds a bare QWidget page under the given parent.
 */
#include "led/led_page.h"

namespace kw::led {

LedPage::LedPage(QWidget* parent) : QWidget(parent) {}

}  // namespace kw::led
