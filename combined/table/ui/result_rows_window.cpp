#include "combined/table/ui/result_rows_window.h"

#include <QFormLayout>
#include <QKeyEvent>

#include "platform/qt/qt_conversions.h"
#include "platform/qt/window_placement.h"

namespace kw::combined {

ResultRowsWindow::ResultRowsWindow(QWidget* mainWindow, const QString& name, const QString& title,
                                   const QString& subjectCaption)
    : QWidget(mainWindow, Qt::Tool),
      subject_(new QLabel(this)),
      rows_(new ResultRowsView(this)),
      notes_(new QLabel(this)),
      busy_(new BusyPanel(this)) {
  setObjectName(name);
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  subject_->setObjectName(QStringLiteral("ResultSubject"));
  rows_->setObjectName(QStringLiteral("ResultRows"));
  rows_->setAccessibleName(title);
  notes_->setObjectName(QStringLiteral("ResultNotes"));
  notes_->setTextFormat(Qt::PlainText);
  notes_->hide();
  // A name of its own: the page's busy panel is "Panel1".
  busy_->setObjectName(QStringLiteral("SearchPanel"));
  busy_->setFixedSize(busy_->size());
  auto* layout = new QFormLayout(this);
  layout->addRow(subjectCaption, subject_);
  layout->addRow(rows_);
  layout->addRow(notes_);
  layout->addRow(busy_);
  for (const auto signal : {&QAbstractItemView::clicked, &QAbstractItemView::activated}) {
    connect(rows_, signal, this, [this](const QModelIndex& index) {
      emit rowChosen(static_cast<std::size_t>(index.row()));
    });
  }
  // Beside the main window, so that it covers none of the grids, where the screen has room.
  placement_ = new BesidePlacement(this, mainWindow);
}

void ResultRowsWindow::ShowSearching(const std::string& subject,
                                     std::shared_ptr<const TableProgress> progress) {
  subject_->setText(Text(subject));
  ResultRows none;
  none.columns = rows_->Rows().columns;
  rows_->SetRows(std::move(none));
  notes_->hide();
  busy_->Follow(std::move(progress));
  // An open window keeps its size until the rows come, rather than shrinking meanwhile.
  if (!isVisible()) FitAndShow();
}

void ResultRowsWindow::ShowRows(const std::string& subject, ResultRows rows) {
  busy_->Finish();
  subject_->setText(Text(subject));
  QString notes;
  for (const std::string& note : rows.notes) {
    if (!notes.isEmpty()) notes += QLatin1Char('\n');
    notes += Text(note);
  }
  notes_->setText(notes);
  notes_->setVisible(!notes.isEmpty());
  // A screen reader tells the notes with the table.
  rows_->setAccessibleDescription(notes);
  rows_->SetRows(std::move(rows));
  FitAndShow();
}

// Sized to show the rows whole, as far as the screen goes (a window's own adjustSize stops
// at two thirds of it, which cut the last columns at larger scales). Opening takes the focus
// to the rows; later results leave it where the user has put it.
void ResultRowsWindow::FitAndShow() {
  placement_->Resize(sizeHint());
  if (isVisible()) return;
  show();
  activateWindow();
  rows_->setFocus(Qt::ActiveWindowFocusReason);
}

void ResultRowsWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kw::combined
