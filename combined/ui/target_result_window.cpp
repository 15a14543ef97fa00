#include "combined/ui/target_result_window.h"

#include <QFormLayout>

#include "platform/qt/window_placement.h"

namespace kw::combined {

TargetResultWindow::TargetResultWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), target_(new QLabel(this)) {
  setObjectName(QStringLiteral("TargetResultWindow"));
  setWindowTitle(QStringLiteral("目標値の検索結果"));
  setAttribute(Qt::WA_DeleteOnClose);
  target_->setObjectName(QStringLiteral("TargetValue"));
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("目標値"), target_);
  const char* captions[] = {"２本", "３本", "４本"};
  for (std::size_t i = 0; i < bySize_.size(); ++i) {
    bySize_[i] = new QLabel(this);
    bySize_[i]->setObjectName(QStringLiteral("Nearest%1").arg(i + 2));
    bySize_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addRow(QString::fromUtf8(captions[i]), bySize_[i]);
  }
  // Beside the main window, so that it covers none of the grids, where the screen has room.
  OpenBeside(this, mainWindow);
}

void TargetResultWindow::Show(const std::string& target, const std::array<std::string, 3>& bySize) {
  target_->setText(QString::fromStdString(target));
  for (std::size_t i = 0; i < bySize_.size(); ++i) {
    bySize_[i]->setText(QString::fromStdString(bySize[i]));
  }
  adjustSize();
  show();
}

}  // namespace kw::combined
