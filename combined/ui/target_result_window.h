#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <string>

namespace kw::combined {

// A small window beside the main window: the target and, for two, three and four resistors,
// the nearest row and its deviation. It goes when closed.
class TargetResultWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TargetResultWindow(QWidget* mainWindow);

  void Show(const std::string& target, const std::array<std::string, 3>& bySize);

 private:
  QLabel* target_;
  std::array<QLabel*, 3> bySize_;
};

}  // namespace kw::combined
