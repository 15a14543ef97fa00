/*
 * Declares a widget with Qt's meta-object support, built under a parent.
 */
#pragma once

#include <QWidget>

namespace kw::led {

class LedPage : public QWidget {
  Q_OBJECT

 public:
  explicit LedPage(QWidget* parent);

};

}  // namespace kw::led
