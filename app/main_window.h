#pragma once

#include <QWidget>
#include <array>

#include "colorcode/ui/color_code_page.h"
#include "combined/ui/combined_page.h"
#include "combined/ui/four_resistor_page.h"
#include "halfangle/ui/half_angle_page.h"
#include "led/ui/led_page.h"
#include "platform/main_window_size.h"
#include "platform/qt/page_control.h"

namespace kw {

// The main window: the page control with the five pages; it only hosts them and runs the
// steps of their creation and destruction in order.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;

  static constexpr QSize kClientSize{kMainWindowClientSize.width, kMainWindowClientSize.height};

  // Brings the tab of one of the pages to the front.
  void ShowPage(QWidget* page);

 private:
  void CreatePages();
  void DestroyPages();
  std::array<Page*, 5> CreationOrder() const;

  PageControl* pageControl_;
  combined::CombinedPage* combinedPage_;
  combined::FourResistorPage* fourResistorPage_;
  led::LedPage* ledPage_;
  halfangle::HalfAnglePage* halfAnglePage_;
  colorcode::ColorCodePage* colorCodePage_;
};

}  // namespace kw
