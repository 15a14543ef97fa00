#include "combined/ui/divider_result_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <set>

#include "combined/divider_rows.h"
#include "platform/qt/design_font.h"
#include "platform/qt/window_placement.h"

namespace kw::combined {

DividerResultWindow::DividerResultWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool),
      subject_(new QLabel(this)),
      rows_(new QTableWidget(this)),
      note_(new QLabel(this)),
      busy_(new BusyPanel(this)) {
  setObjectName(QStringLiteral("DividerResultWindow"));
  setWindowTitle(QStringLiteral("分圧抵抗の検索結果"));
  setAttribute(Qt::WA_DeleteOnClose);
  subject_->setObjectName(QStringLiteral("DividerSubject"));
  rows_->setObjectName(QStringLiteral("DividerRows"));
  rows_->setAccessibleName(QStringLiteral("分圧抵抗の組み合わせ"));
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
  rows_->verticalHeader()->hide();
  rows_->setFont(DesignFont(kMonospacedGothic, 12));
  rows_->installEventFilter(this);
  note_->setObjectName(QStringLiteral("DividerNote"));
  // The page's own panel is Panel1.
  busy_->setObjectName(QStringLiteral("DividerPanel"));
  busy_->setFixedSize(busy_->size());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(subject_);
  layout->addWidget(rows_);
  layout->addWidget(note_);
  layout->addWidget(busy_);
  // Beside the main window, so that it covers none of the grids, where the screen has room.
  OpenBeside(this, mainWindow);
}

void DividerResultWindow::ShowSearching(const std::string& subject,
                                        std::shared_ptr<const TableProgress> progress) {
  subject_->setText(QString::fromStdString(subject));
  rows_->clear();
  rows_->setRowCount(0);
  note_->clear();
  busy_->Follow(std::move(progress));
  show();
}

void DividerResultWindow::ShowRows(const std::string& subject,
                                   const std::vector<std::string>& headings,
                                   const std::vector<std::vector<std::string>>& rows) {
  busy_->Finish();
  subject_->setText(QString::fromStdString(subject));
  rows_->clear();
  rows_->setColumnCount(static_cast<int>(headings.size()));
  QStringList labels;
  for (const std::string& heading : headings) labels << QString::fromStdString(heading);
  rows_->setHorizontalHeaderLabels(labels);
  rows_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      rows_->setItem(static_cast<int>(r), static_cast<int>(c),
                     new QTableWidgetItem(QString::fromStdString(rows[r][c])));
    }
  }
  rows_->resizeColumnsToContents();
  note_->setText(rows.empty() ? QStringLiteral("組み合わせなし") : QString());
  if (!rows.empty()) rows_->setCurrentCell(0, 0);
  const int width = rows_->horizontalHeader()->length() + rows_->frameWidth() * 2 + 24;
  rows_->setMinimumWidth(std::min(width, 900));
  adjustSize();
  show();
  rows_->setFocus();
}

bool DividerResultWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == rows_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    CopySelectedRows();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void DividerResultWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The selected rows, or the current one, in the order shown.
void DividerResultWindow::CopySelectedRows() const {
  std::set<int> chosen;
  for (const QModelIndex& index : rows_->selectionModel()->selectedIndexes()) {
    chosen.insert(index.row());
  }
  if (chosen.empty() && rows_->currentRow() >= 0) chosen.insert(rows_->currentRow());
  std::string text;
  for (const int row : chosen) {
    std::vector<std::string> cells;
    for (int column = 0; column < rows_->columnCount(); ++column) {
      cells.push_back(rows_->item(row, column)->text().toStdString());
    }
    text += CopiedCells(cells) + "\n";
  }
  QApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace kw::combined
