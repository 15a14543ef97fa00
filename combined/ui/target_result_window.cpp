#include "combined/ui/target_result_window.h"

#include <QFormLayout>

#include "platform/qt/design_font.h"
#include "platform/qt/window_placement.h"

namespace kw::combined {

TargetResultWindow::TargetResultWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool), target_(new QLabel(this)), busy_(new BusyPanel(this)) {
  setObjectName(QStringLiteral("TargetResultWindow"));
  setWindowTitle(QStringLiteral("目標値の検索結果"));
  setAttribute(Qt::WA_DeleteOnClose);
  target_->setObjectName(QStringLiteral("TargetValue"));
  // The page's own panel is Panel1.
  busy_->setObjectName(QStringLiteral("SearchPanel"));
  busy_->setFixedSize(busy_->size());
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("目標値"), target_);
  const char* captions[] = {"２本", "３本", "４本"};
  for (std::size_t i = 0; i < bySize_.size(); ++i) {
    bySize_[i] = new QLabel(this);
    bySize_[i]->setObjectName(QStringLiteral("Nearest%1").arg(i + 2));
    bySize_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // As the grids write them, so that the rows' ranges line up.
    bySize_[i]->setFont(DesignFont(kMonospacedGothic, 12));
    layout->addRow(QString::fromUtf8(captions[i]), bySize_[i]);
  }
  layout->addRow(busy_);
  // Beside the main window, so that it covers none of the grids, where the screen has room.
  OpenBeside(this, mainWindow);
}

void TargetResultWindow::ShowSearching(const std::string& target,
                                       std::shared_ptr<const TableProgress> progress) {
  target_->setText(QString::fromStdString(target));
  for (QLabel* label : bySize_) label->clear();
  busy_->Follow(std::move(progress));
  adjustSize();
  show();
}

void TargetResultWindow::Show(const std::string& target, const std::array<std::string, 3>& bySize) {
  busy_->Finish();
  target_->setText(QString::fromStdString(target));
  for (std::size_t i = 0; i < bySize_.size(); ++i) {
    bySize_[i]->setText(QString::fromStdString(bySize[i]));
  }
  adjustSize();
  show();
}

}  // namespace kw::combined
