/*
 * Builds a plain QWidget page that a given parent owns.
 */
#include "halfangle/half_angle_page.h"

namespace kw::halfangle {

HalfAnglePage::HalfAnglePage(QWidget* parent) : QWidget(parent) {}

void HalfAnglePage::DrawBeamDiagram() {}

}  // namespace kw::halfangle
