/*
 * Builds a small two-way converter window in which each editable line recomputes its own group of
 * read-only results on every text change. A handler first clears its results and message, stops
 * there if the input is empty, and otherwise passes the text to the SMD code functions and shows
 * either the error or the values. Both handlers report through one message routine, which also
 * enlarges a visible window. The action at the end creates the window on demand, unless one is
 * already open under the same object name.
 */
#include "colorcode/ui/smd_window.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "colorcode/smd_code.h"
#include "colorcode/smd_codes_of.h"
#include "platform/qt/guard.h"
#include "platform/qt/open_once.h"
#include "platform/qt/page.h"
#include "platform/qt/qt_conversions.h"

namespace kw::colorcode {

namespace {

QLineEdit* Field(QWidget* parent, const char* name, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(name));
  field->setReadOnly(readOnly);
  return field;
}

// A row whose caption names its field to screen readers too.
void AddRow(QFormLayout* layout, const char* caption, QLineEdit* field) {
  auto* label = new QLabel(QString::fromUtf8(caption), field->parentWidget());
  label->setBuddy(field);
  field->setAccessibleName(label->text());
  layout->addRow(label, field);
}

QLabel* MessageLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->hide();
  return label;
}

// A code that does not exist for the value shows `kNoSmdCode`, so a blank field is left to mean no
// input or an error.
void ShowCode(QLineEdit* field, const std::optional<std::string>& code) {
  field->setText(Text(code.value_or(kNoSmdCode)));
}

}  // namespace

SmdWindow::SmdWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Tool) {
  setObjectName(QString::fromLatin1(kName));
  setWindowTitle(QStringLiteral("SMD表示"));
  // Closing destroys the window, so no pointer to it may be kept past that point; the next opening
  // builds a new one with empty fields.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* reading = new QGroupBox(QStringLiteral("表示から抵抗値"), this);
  code_ = Field(reading, "SmdCodeEdit", false);
  ohms_ = Field(reading, "SmdOhms", true);
  codeMessage_ = MessageLabel(reading, "SmdCodeMessage");
  auto* readingRows = new QFormLayout(reading);
  AddRow(readingRows, "SMD表示", code_);
  AddRow(readingRows, "抵抗値", ohms_);
  readingRows->addRow(codeMessage_);

  auto* writing = new QGroupBox(QStringLiteral("抵抗値から表示"), this);
  value_ = Field(writing, "SmdValueEdit", false);
  threeDigit_ = Field(writing, "SmdThreeDigit", true);
  fourDigit_ = Field(writing, "SmdFourDigit", true);
  eia96_ = Field(writing, "SmdEia96", true);
  valueMessage_ = MessageLabel(writing, "SmdValueMessage");
  auto* writingRows = new QFormLayout(writing);
  AddRow(writingRows, "抵抗値 [Ω,kΩ,MΩ]", value_);
  AddRow(writingRows, "3桁", threeDigit_);
  AddRow(writingRows, "4桁", fourDigit_);
  AddRow(writingRows, "EIA-96", eia96_);
  writingRows->addRow(valueMessage_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(reading);
  layout->addWidget(writing);
  // The handlers write only to the read-only fields and labels, never to the line that signalled,
  // so they cannot trigger themselves.
  connect(code_, &QLineEdit::textChanged, this, [this] { RunHandler([this] { ShowReading(); }); });
  connect(value_, &QLineEdit::textChanged, this, [this] { RunHandler([this] { ShowCodes(); }); });
  auto* closing = new QAction(this);
  closing->setShortcut(QKeySequence::Cancel);
  connect(closing, &QAction::triggered, this, &QWidget::close);
  // The shortcut works only once the action belongs to a widget; being its parent is not enough.
  addAction(closing);
  code_->setFocus();
  placement_ = new BesidePlacement(this, mainWindow);
}

// An empty marking shows nothing: the user has not typed one yet.
void SmdWindow::ShowReading() {
  // Cleared before anything can return, so an old resistance never stands beside a newer marking
  // or an error.
  ohms_->clear();
  ShowMessage(codeMessage_, "");
  if (code_->text().isEmpty()) return;
  const SmdReadResult result = ReadSmdCode(code_->text().toStdString());
  if (const auto* error = std::get_if<SmdError>(&result)) {
    ShowMessage(codeMessage_, error->message);
    return;
  }
  ohms_->setText(Text(std::get<SmdReading>(result).text));
}

void SmdWindow::ShowCodes() {
  for (QLineEdit* field : {threeDigit_, fourDigit_, eia96_}) field->clear();
  ShowMessage(valueMessage_, "");
  if (value_->text().isEmpty()) return;
  const SmdCodesResult result = SmdCodesOf(value_->text().toStdString());
  if (const auto* error = std::get_if<SmdError>(&result)) {
    ShowMessage(valueMessage_, error->message);
    return;
  }
  const SmdCodes& codes = std::get<SmdCodes>(result);
  // Each code is optional by itself: one field can show the placeholder while the others show
  // codes.
  ShowCode(threeDigit_, codes.threeDigit);
  ShowCode(fourDigit_, codes.fourDigit);
  ShowCode(eia96_, codes.eia96);
}

// The window grows to show a message whole, and stays wholly on the screen.
void SmdWindow::ShowMessage(QLabel* label, const std::string& message) {
  QString text = Text(message);
  // With CR LF line ends only the LF remains to break the line.
  text.remove(QLatin1Char('\r'));
  label->setText(text);
  label->setVisible(!text.isEmpty());
  // Grows but never shrinks: at 300 × 200 with a hint of 280 × 240 it becomes 300 × 240. Before
  // the window is shown there is nothing to adjust, as the opening action sizes it.
  if (isVisible()) placement_->Resize(sizeHint().expandedTo(size()));
}

void AddSmdWindowAction(QWidget* page) {
  QAction* action =
      AddPageAction(page, "SMD表示...", "SmdWindowAction", QKeySequence(Qt::CTRL | Qt::Key_M));
  // With this policy Qt builds the context menu from the page's own actions.
  page->setContextMenuPolicy(Qt::ActionsContextMenu);
  QObject::connect(action, &QAction::triggered, page, [page] {
    // The top-level window is looked up at each trigger, so a page placed in another window later
    // still finds the right one.
    if (RaiseOpenWindow(page->window(), SmdWindow::kName)) return;
    auto* window = new SmdWindow(page->window());
    window->adjustSize();
    window->show();
    window->activateWindow();
  });
}

}  // namespace kw::colorcode
