/*
 * Gives a QWidget whose constructor passes on its parent and whose other methods have empty
 * bodies.
 */
#include "colorcode/color_code_page.h"

namespace kw::colorcode {

ColorCodePage::ColorCodePage(QWidget* parent) : QWidget(parent) {}

void ColorCodePage::BuildCodeTable() {}
void ColorCodePage::FillBandChart() {}
void ColorCodePage::DrawResistorBody() {}
void ColorCodePage::EmptyLabel40() {}
void ColorCodePage::FreeCodeTable() {}

}  // namespace kw::colorcode
