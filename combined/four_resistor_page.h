/*
 * Declares the four-resistor page as a QWidget subclass with its own meta-object.
 */
#pragma once

#include <QWidget>

namespace kw::combined {

class FourResistorPage : public QWidget {
  Q_OBJECT

 public:
  explicit FourResistorPage(QWidget* parent);

};

}  // namespace kw::combined
