/*
 * Lets the user pick a series, two limits and replace or append, and hands the resulting values on
 * by signal. Each change of an input runs UpdateInfo, which computes the values afresh for the
 * note, and accept computes them once more from the fields, so no result is kept between the two.
 * Errors are shown only on accept; while typing, the note just goes blank.
 */
#include "combined/series/ui/series_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>

#include "combined/box_places.h"
#include "combined/series/e_series.h"
#include "combined/series/series_fill.h"
#include "platform/machine_memory.h"
#include "platform/qt/dialog_buttons.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_placement.h"

namespace kw::combined {

namespace {

QLineEdit* Edit(QWidget* parent, const char* name, const char* text) {
  auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace

SeriesDialog::SeriesDialog(QWidget* page, std::size_t listCount)
    : QDialog(page),
      page_(page),
      listCount_(listCount),
      series_(new QComboBox(this)),
      from_(Edit(this, "SeriesFrom", "10")),
      to_(Edit(this, "SeriesTo", "100k")),
      replace_(new QRadioButton(QStringLiteral("置き換える"), this)),
      append_(new QRadioButton(QStringLiteral("追加する"), this)),
      info_(new QLabel(this)) {
  setObjectName(QString::fromLatin1(kName));
  setWindowTitle(QStringLiteral("E系列を入力"));
  // Closing deletes the dialog, so it has to be created with new and not be used after it has
  // closed.
  setAttribute(Qt::WA_DeleteOnClose);
  series_->setObjectName(QStringLiteral("SeriesList"));
  for (const char* name : {"E3", "E6", "E12", "E24", "E48", "E96", "E192"}) {
    series_->addItem(QString::fromLatin1(name));
  }
  series_->setCurrentText(QStringLiteral("E12"));
  replace_->setObjectName(QStringLiteral("SeriesReplace"));
  append_->setObjectName(QStringLiteral("SeriesAppend"));
  replace_->setChecked(true);
  info_->setObjectName(QStringLiteral("SeriesInfo"));
  info_->setWordWrap(true);

  QDialogButtonBox* buttons = OkCancelButtons(this, QStringLiteral("入力"));
  auto* how = new QHBoxLayout;
  how->addWidget(replace_);
  how->addWidget(append_);
  auto* layout = new QFormLayout(this);
  layout->addRow(QStringLiteral("系列"), series_);
  layout->addRow(QStringLiteral("開始値 [Ω,kΩ,MΩ]"), from_);
  layout->addRow(QStringLiteral("終了値 [Ω,kΩ,MΩ]"), to_);
  layout->addRow(QStringLiteral("リスト"), how);
  layout->addRow(info_);
  layout->addRow(buttons);

  connect(series_, &QComboBox::currentTextChanged, this, &SeriesDialog::UpdateInfo);
  connect(from_, &QLineEdit::textChanged, this, &SeriesDialog::UpdateInfo);
  connect(to_, &QLineEdit::textChanged, this, &SeriesDialog::UpdateInfo);
  // One button's signal is enough: radio buttons with the same parent exclude each other, so
  // choosing either one toggles this one.
  connect(replace_, &QRadioButton::toggled, this, &SeriesDialog::UpdateInfo);
  // The defaults were set before the signals were connected, so the first note has to be made by
  // hand.
  UpdateInfo();
  OpenBeside(this, page->window());
}

// Said while the user types, so that the warning comes before the list is written.
void SeriesDialog::UpdateInfo() {
  const SeriesResult result = SeriesValues(series_->currentText().toStdString(),
                                           from_->text().toStdString(), to_->text().toStdString());
  // When replacing, nothing is kept, so the count is that of the new values alone; when appending,
  // the present list is added to it.
  info_->setText(QString::fromStdString(
      result.failure ? std::string()
                     : SeriesFillNote(result.lines.size(), replace_->isChecked() ? 0 : listCount_,
                                      AvailableMemoryBytes())));
  // A longer note takes more lines: the dialog grows to show it whole.
  adjustSize();
}

void SeriesDialog::accept() {
  const SeriesResult result = SeriesValues(series_->currentText().toStdString(),
                                           from_->text().toStdString(), to_->text().toStdString());
  if (result.failure) {
    // Returning without calling the base accept keeps the dialog open with its inputs, ready to be
    // corrected.
    ShowErrorBoxAt(page_, ErrorBoxAt(kListBoxPlace, result.failure->message));
    (result.failure->field == "to" ? to_ : from_)->setFocus();
    return;
  }
  // A valid range between two neighbouring values is no failure to SeriesValues, so it is caught
  // here; otherwise replacing would hand on an empty list.
  if (result.lines.empty()) {
    ShowErrorBoxAt(page_, ErrorBoxAt(kListBoxPlace, kNoSeriesValuesMessage));
    return;
  }
  // Emitted before the base accept, which closes the dialog and with that leads to its deletion.
  emit chosen(result.lines, replace_->isChecked());
  QDialog::accept();
}

}  // namespace kw::combined
