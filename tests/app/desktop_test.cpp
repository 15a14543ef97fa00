// The window among the desktop's conventions: keys, colour schemes, the toolkit's language,
// selections, screen readers and where our windows open.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <map>
#include <memory>

#include "app/main_window.h"
#include "platform/qt/controls.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/string_grid.h"
#include "platform/qt/window_placement.h"
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

namespace {

using kw::test::Control;

// A dark scheme as qt6ct's "darker" gives it: light texts on dark grounds.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x42, 0x42, 0x42), base(0x2e, 0x2e, 0x2e), text(0xee, 0xee, 0xee);
  // Active and inactive get the same colours, so that a picture of the window does not depend on
  // whether it has the focus.
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, QColor(0x50, 0x50, 0x50));
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Highlight, QColor(0x12, 0x60, 0x8a));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
    dark.setColor(group, QPalette::Light, QColor(0x60, 0x60, 0x60));
    dark.setColor(group, QPalette::Midlight, QColor(0x58, 0x58, 0x58));
    dark.setColor(group, QPalette::Mid, QColor(0x30, 0x30, 0x30));
    dark.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(group, QPalette::Shadow, Qt::black);
  }
  // The grey 0x90 lies only 78 from the window's 0x42 in lightness, under the 100 that
  // textsStayReadableUnderADarkScheme asks for, so a visible caption drawn in it would fail there.
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x90, 0x90));
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x90, 0x90, 0x90));
  dark.setColor(QPalette::Disabled, QPalette::Window, window);
  dark.setColor(QPalette::Disabled, QPalette::Base, window);
  dark.setColor(QPalette::Disabled, QPalette::Button, QColor(0x50, 0x50, 0x50));
  return dark;
}

// How far the ink of a text stands from its ground in lightness (0 to 255): the ground is
// the commonest colour of the area, the ink the pixel farthest from it.
int InkContrast(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  // Clipped because pixels outside an image cannot be read. An area wholly outside it leaves no
  // counts and gives 0, so a caption that is out of the picture fails a contrast check instead of
  // passing it.
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
  }
  if (counts.empty()) return 0;
  QRgb ground = counts.begin()->first;
  // On a tie the colour with the lower value stays the ground, as the map is walked in ascending
  // order and only a greater count replaces it.
  for (const auto& [color, count] : counts) {
    if (count > counts[ground]) ground = color;
  }
  const int groundLightness = QColor(ground).lightness();
  int contrast = 0;
  // The maximum passes over the half-tones of smoothed letter edges: text 0xee on ground 0x42
  // gives 238 - 66 = 172 whatever lies between. The absolute difference serves light on dark and
  // dark on light alike.
  for (const auto& [color, count] : counts) {
    contrast = std::max(contrast, std::abs(QColor(color).lightness() - groundLightness));
  }
  return contrast;
}

// The part of a caption-bearing control where its text stands, in its own coordinates.
QRect TextArea(QWidget* control) {
  // The style is asked for the place where it draws the title, so the frame and the contents of
  // the box stay out of the measurement.
  if (auto* box = qobject_cast<QGroupBox*>(control)) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
  }
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The contents rectangle leaves out the indicator, whose own outline could otherwise pass for
    // the ink of a faint text. HasCaption lets no push button through, so what is not a radio
    // button here is a check box.
    const auto element = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                             : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button);
  }
  return control->rect();
}

bool HasCaption(QWidget* control) {
  // A blank label has no ink, and its contrast of 0 would count as unreadable text.
  if (auto* label = qobject_cast<QLabel*>(control)) return !label->text().trimmed().isEmpty();
  if (auto* box = qobject_cast<QGroupBox*>(control)) return !box->title().isEmpty();
  if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) return true;
  return false;
}

QString AccessibleName(QObject* object) {
  // An object without an accessible interface reads as an empty name, which the tests below
  // reject, so callers need no null check of their own.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// What a screen reader says a control is: the label it is labelled by, else its own name (a
// combo box's name under X11 is its current item; its label comes as a relation).
QString SpokenLabel(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (!accessible) return {};
  // Each relation pairs the interface of the other object with the kind of relation; with several
  // labels the first one speaks.
  const auto labels = accessible->relations(QAccessible::Label);
  return labels.isEmpty() ? accessible->text(QAccessible::Name)
                          : labels.front().first->text(QAccessible::Name);
}

// The tests that go page by page walk this list, so a new page is covered by them only once it is
// added here.
const char* const kPages[] = {"TabSheet1", "TabSheet4", "TabSheet2", "TabSheet3", "TabSheet5"};

// The controls a user fills in, chooses or presses (a spin edit's inner line edit is read with
// its spin edit).
bool IsInput(QWidget* control) {
  if (qobject_cast<QAbstractSpinBox*>(control->parentWidget())) return false;
  // QAbstractButton takes in push buttons as well as check boxes and radio buttons, so their names
  // must also be telling and unique on a page.
  return qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
         qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractButton*>(control) ||
         qobject_cast<QPlainTextEdit*>(control) || qobject_cast<kw::StringGrid*>(control);
}

// A name that is only a unit or a sign says nothing of what the field is.
bool SaysWhatItIs(QString name) {
  // Drops bracketed units and white space before the comparison: "電流 [mA]" leaves "電流" and passes,
  // "[mA]" leaves nothing and fails, and a bare "Ω" remains and is found among the units. The name
  // is a copy, so the caller's stays whole.
  name.remove(QRegularExpression(QStringLiteral("\\[[^\\]]*\\]|\\s")));
  static const QStringList units = {"Ω", "%", "mA", "V", "mcd", "度", ">>"};
  return !name.isEmpty() && !units.contains(name);
}

}  // namespace

// QtTest runs init before and cleanup after each test function and each data row, so text typed in
// one does not reach the next. The palette belongs to the application and outlives the window,
// which is why the tests that change it put it back.
class DesktopTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  // Puts the list into the memo as one line and calculates; a calculation that does not succeed
  // gives nullptr, so callers check the result before they use it. It stands outside the slots
  // because QtTest would run a private slot as a test.
  kw::StringGrid* CalculatedGrid(const char* list) {
    QWidget* page = ShowPage("TabSheet1");
    kw::SetMemoLines(Control<QPlainTextEdit>(*page, "Memo1"), {list});
    if (!kw::test::Calculate(*page)) return nullptr;
    return Control<kw::StringGrid>(*page, "StringGrid4");
  }

 private slots:
  void init() { QVERIFY(OpenForm()); }

  void cleanup() { CloseForm(); }

  // QtTest calls this for the rows of the test of the same name without "_data". A row is named
  // after its page and button, as in "TabSheet1 Button2", so a failure tells which button it was.
  void returnAndEnterPressTheFocusedButton_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    const std::pair<const char*, const char*> buttons[] = {
        {"TabSheet1", "Button1"}, {"TabSheet1", "Button2"}, {"TabSheet2", "Button3"},
        {"TabSheet2", "Button4"}, {"TabSheet2", "Button5"}, {"TabSheet3", "Button6"},
        {"TabSheet5", "Button7"}};
    for (const auto& [page, button] : buttons) {
      QTest::addRow("%s %s", page, button)
          << QString::fromLatin1(page) << QString::fromLatin1(button);
    }
  }

  void returnAndEnterPressTheFocusedButton() {
    QFETCH(QString, page);
    QFETCH(QString, button);
    QWidget* shown = ShowPage(page.toLatin1().constData());
    auto* pressed = Control<QPushButton>(*shown, button.toLatin1().constData());
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    // Qt reports the Enter key of the number pad as a key of its own with the keypad modifier, so
    // a button that knows only Return would miss it.
    for (const auto& [key, modifier] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                        std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
      // The focus is set anew in each round, because a button that is disabled while it works
      // loses it.
      pressed->setFocus(Qt::TabFocusReason);
      QVERIFY(pressed->hasFocus());
      QTest::keyClick(pressed, key, modifier);
      // The next key would have no effect on a disabled button, so the handler gets up to 60
      // seconds to finish and enable it again.
      QVERIFY(QTest::qWaitFor([pressed] { return pressed->isEnabled(); }, 60000));
    }
    // One click for each of the two keys: a key that is ignored gives fewer, one handled twice
    // gives more.
    QCOMPARE(clicks.count(), 2);
  }

  // The test above only counts clicked signals; this one looks at the effect, the list emptied by
  // Button2, to show that the key reaches the handler connected to it.
  void returnRunsTheHandler() {
    QWidget* page = ShowPage("TabSheet1");
    auto* list = Control<QPlainTextEdit>(*page, "Memo1");
    kw::SetMemoLines(list, {"10", "22k"});
    auto* clear = Control<QPushButton>(*page, "Button2");
    clear->setFocus(Qt::TabFocusReason);
    QTest::keyClick(clear, Qt::Key_Return);
    QCOMPARE(list->toPlainText(), QString());
  }

  // Every text stands clearly off its ground under a dark scheme: the window's grounds follow
  // the scheme, and texts on fixed colours have fixed partners.
  void textsStayReadableUnderADarkScheme() {
    // The old window goes before the palette changes and a new one is built after it, so this
    // covers a start under the dark scheme; boxesFollowASchemeChange covers a switch while the
    // window is open.
    form_.reset();
    const QPalette light = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    form_ = std::make_unique<kw::MainWindow>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    kw::StringGrid* grid = CalculatedGrid("10, 22k, 10k, 1");
    QVERIFY(grid);
    for (const char* name : kPages) {
      QWidget* page = ShowPage(name);
      // One picture of the form serves the whole page, taken after the page is shown. Controls
      // that are not visible are skipped below, since the picture holds other pixels at their
      // place.
      const QImage shot = form_->grab().toImage();
      for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisible() || !HasCaption(control)) continue;
        // TextArea answers in the control's coordinates but the picture is of the form, so the
        // area is shifted by the control's origin within the form.
        const QRect area = TextArea(control).translated(control->mapTo(form_.get(), QPoint()));
        const int contrast = InkContrast(shot, area);
        if (contrast < 100) {
          // QFAIL returns from the function at once, so the light palette comes back first;
          // otherwise the tests that follow would run under the dark one.
          QApplication::setPalette(light);
          QFAIL(qPrintable(QStringLiteral("%1 on %2: lightness apart only %3")
                               .arg(control->objectName(), QString::fromLatin1(name))
                               .arg(contrast)));
        }
      }
    }
    // The grid's heading and rows, and a marked value (red on its fixed white ground).
    ShowPage("TabSheet1");
    // The loop above ended on TabSheet5, hence the return to the grid's page. The viewport is
    // grabbed rather than the grid because CellRect is measured in it.
    const QImage cells = grid->viewport()->grab().toImage();
    // The first rows are enough and lie within the picture; a cell outside it would read as
    // contrast 0. Row 0 is the heading.
    for (int row = 0; row < grid->RowCount() && row < 5; ++row) {
      for (int col = 0; col < 2; ++col) {
        QVERIFY2(InkContrast(cells, grid->CellRect(col, row)) >= 100,
                 qPrintable(QStringLiteral("cell %1, %2").arg(col).arg(row)));
      }
    }
    QApplication::setPalette(light);
  }

  // The example circuits' wires and outlines are lines of the window text colour, light on a
  // dark scheme's ground.
  void circuitLinesFollowTheScheme() {
    form_.reset();
    const QPalette light = QApplication::palette();
    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    form_ = std::make_unique<kw::MainWindow>();
    form_->show();
    // Kept in a variable instead of verified here, because a failing QVERIFY returns and would
    // leave the dark palette in place. The checks come after the light palette is back.
    const bool shown = QTest::qWaitForWindowExposed(form_.get());
    const QImage image = Control<QWidget>(*form_, "TabSheet1")->grab().toImage();
    QApplication::setPalette(light);
    QVERIFY(shown);
    const QColor text = dark.color(QPalette::WindowText);
    // The points are pixels of the page's own picture and hold at a device pixel ratio of 1. The
    // colours are compared exactly, so a point must lie on the line itself and not on a smoothed
    // edge; moving the circuit means moving the points.
    QCOMPARE(image.pixelColor(85, 300), text);   // the wire of "A S (B P C)"
    QCOMPARE(image.pixelColor(96, 300), text);   // A's outline
    QCOMPARE(image.pixelColor(130, 292), text);  // the loop's upper edge
    QCOMPARE(image.pixelColor(100, 300), dark.color(QPalette::Button));  // inside A
  }

  // Boxes coloured as the button face or the window take the new scheme's colours when the
  // desktop switches schemes while the window is open.
  void boxesFollowASchemeChange() {
    const QPalette light = QApplication::palette();
    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();  // the new palette reaches the controls as events
    // The three colours are copied while the dark palette is in force and compared once the light
    // one is back, so a failed comparison leaves nothing dark behind.
    const QColor face = Control<QLineEdit>(*form_, "Edit6")->palette().color(QPalette::Base);
    const QColor window = Control<QLineEdit>(*form_, "Edit1")->palette().color(QPalette::Base);
    const QColor off = Control<QLineEdit>(*form_, "Edit7")->palette().color(QPalette::Base);
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    // Edit6 and Edit7 take the button face, 0x505050 in the dark palette, and Edit1 the base,
    // 0x2e2e2e, so a box that follows the wrong role shows up as a different colour.
    QCOMPARE(face, dark.color(QPalette::Button));
    QCOMPARE(window, dark.color(QPalette::Base));
    QCOMPARE(off, dark.color(QPalette::Button));
    // The way back is checked too: a box that fixed its colour at the first switch would still be
    // dark here.
    QCOMPARE(Control<QLineEdit>(*form_, "Edit6")->palette().color(QPalette::Base),
             light.color(QPalette::Button));
  }

  void standardTextsSpeakJapanese() {
    kw::LoadQtTranslations();
    auto* edit = Control<QLineEdit>(*ShowPage("TabSheet2"), "Edit1");
    // createStandardContextMenu hands the menu over to its caller, so the unique_ptr has to delete
    // it.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    // Searched as a part of the joined texts, because an entry may also carry a mnemonic and its
    // shortcut and would not equal the bare word.
    QVERIFY2(!texts.join(u' ').contains(QStringLiteral("Paste")), qPrintable(texts.join(u' ')));
    QVERIFY2(texts.join(u' ').contains(QStringLiteral("貼り付け")), qPrintable(texts.join(u' ')));
    // translate gives back its source text when no translation is found, so a different result
    // shows that Qt's own catalogue is loaded for more than the menu.
    QVERIFY(QCoreApplication::translate("QAbstractSpinBox", "&Step up") !=
            QStringLiteral("&Step up"));
  }

  // Rows dragged over show in the palette's highlight, whole (a copy takes whole rows); a
  // marked value stays red, on a red ground with a white text. One cell alone keeps only the
  // focus frame.
  void selectedRowsShow() {
    kw::StringGrid* grid = CalculatedGrid("1, 10, 10k, 22k");
    QVERIFY(grid);
    // Scrolled to the first row under the heading, so that the clicks and the pixels read below,
    // down to row 7, fall on rows in view.
    grid->SetTopRow(1);
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 2).center());
    // Takes a new picture at each call, so it shows the state after the latest mouse event. The
    // pixel one step in from the bottom right corner is ground, clear of the text and of the
    // cell's last line.
    const auto ground = [grid](int col, int row) {
      const QRect cell = grid->CellRect(col, row);
      return grid->viewport()->grab().toImage().pixelColor(cell.right() - 1, cell.bottom() - 1);
    };
    QVERIFY(ground(1, 2) != highlight);

    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 1).center());
    // The drag stays within column 1, yet column 0 must show the selection as well, which the loop
    // below checks.
    QTest::mouseMove(grid->viewport(), grid->CellRect(1, 6).center());
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 6).center());
    QCOMPARE(grid->Selection().top(), 1);
    QCOMPARE(grid->Selection().bottom(), 6);
    bool sawMarked = false, sawPlain = false;
    for (int row = 1; row <= 6; ++row) {
      QCOMPARE(ground(1, row), highlight);
      // Column 2 holds "*" for a marked value and is not among the two columns drawn. Such a row
      // keeps red in column 0 while its column 1 takes the highlight.
      const bool marked = grid->Cell(2, row) == "*";
      QCOMPARE(ground(0, row), marked ? QColor(Qt::red) : highlight);
      (marked ? sawMarked : sawPlain) = true;
    }
    // Guards the loop: if the list gave only marked or only plain rows among the first six, one of
    // the two expectations would never have been tried.
    QVERIFY(sawMarked && sawPlain);
    // The row just past the drag, to show that the highlight ends with the selection.
    QVERIFY(ground(1, 7) != highlight);
  }

  // Ctrl+A and the grid's menu select every row; the menu copies them.
  void everyRowIsSelectedAndCopied() {
    kw::StringGrid* grid = CalculatedGrid("1, 10, 10k, 22k");
    QVERIFY(grid);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    // The selection starts at 1 because row 0 is the heading, which takes no part in it.
    QCOMPARE(grid->Selection().top(), 1);
    QCOMPARE(grid->Selection().bottom(), grid->RowCount() - 1);
    QStringList menu;
    for (QAction* action : grid->actions()) {
      // An action's text may hold its shortcut after a tab; only the part before it is compared.
      // The order of the entries counts too.
      if (!action->isSeparator()) menu << action->text().section(u'\t', 0, 0);
    }
    QCOMPARE(menu, (QStringList{"コピー", "すべて選択", "目標値を検索...", "分圧抵抗を検索..."}));

    // Back to a single row, so that the action has to make the full selection itself and cannot
    // profit from the one Ctrl+A left.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 1).center());
    QCOMPARE(grid->Selection().height(), 1);
    grid->findChild<QAction*>(QStringLiteral("SelectAllAction"))->trigger();
    QCOMPARE(grid->Selection().height(), grid->RowCount() - 1);
    QSignalSpy copies(grid, &kw::StringGrid::copied);
    grid->findChild<QAction*>(QStringLiteral("CopyAction"))->trigger();
    // The signal may come during the trigger or later from the event loop. The count is looked at
    // first because wait only notices signals that arrive after it is called.
    QVERIFY(copies.count() == 1 || copies.wait());
    QCOMPARE(QApplication::clipboard()->text().toStdString(), grid->SelectionText());
    // Each copied row ends in a line break, the last one included, so a grid of 11 rows with its
    // heading gives 10.
    QCOMPARE(QApplication::clipboard()->text().count(u'\n'), grid->RowCount() - 1);
  }

  // The band chart's cells keep their colours when selected.
  void bandChartKeepsItsLook() {
    auto* chart = Control<kw::StringGrid>(*ShowPage("TabSheet5"), "StringGrid1");
    // Six pixels under the centre of the cell; the same point is read before and after the click,
    // so the test needs no knowledge of the colour itself.
    const QPoint inside = chart->CellRect(0, 5).center() + QPoint(0, 6);
    const QColor before = chart->viewport()->grab().toImage().pixelColor(inside);
    chart->setFocus();
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->CellRect(0, 5).center());
    // Without this check an ignored click would leave the colour unchanged and the comparison
    // below would pass for nothing.
    QVERIFY(chart->Selection().contains(0, 5));
    QCOMPARE(chart->viewport()->grab().toImage().pixelColor(inside), before);
    // A grid offers its menu through its actions; having none, the chart has neither the copying
    // nor the searching entries of the result grid.
    QVERIFY(chart->actions().isEmpty());
  }

  void everyInputHasAnAccessibleName() {
    for (const char* name : kPages) {
      QWidget* page = ShowPage(name);
      for (QWidget* input : page->findChildren<QWidget*>()) {
        // Narrower than IsInput, as push buttons are left out, but hidden controls are looked at
        // here as well.
        const bool isInput =
            qobject_cast<QLineEdit*>(input) || qobject_cast<QAbstractSpinBox*>(input) ||
            qobject_cast<QComboBox*>(input) || qobject_cast<QCheckBox*>(input) ||
            qobject_cast<QRadioButton*>(input) || qobject_cast<QPlainTextEdit*>(input) ||
            qobject_cast<kw::StringGrid*>(input);
        // A spin edit's inner line edit is read with its spin edit.
        if (!isInput || qobject_cast<QAbstractSpinBox*>(input->parentWidget())) continue;
        QVERIFY2(!AccessibleName(input).isEmpty() && !SpokenLabel(input).isEmpty(),
                 qPrintable(input->objectName()));
      }
    }
    // These texts come through the label relation where there is one, so they also show that a
    // label is tied to the right box.
    QCOMPARE(SpokenLabel(Control<QLineEdit>(*form_, "Edit2")),
             QStringLiteral("LED以外の電圧降下 [V]"));
    QCOMPARE(SpokenLabel(Control<QLineEdit>(*form_, "Edit9")),
             QStringLiteral("標準（最大）順電流 [mA] LED 2"));
    QCOMPARE(SpokenLabel(Control<QComboBox>(*form_, "ComboBox1")), QStringLiteral("許容差[%]"));
    QCOMPARE(SpokenLabel(Control<QPlainTextEdit>(*form_, "Memo1")), QStringLiteral("抵抗値"));
    QCOMPARE(SpokenLabel(Control<QWidget>(*form_, "SpinEdit2")), QStringLiteral("半値角[度]"));
  }

  // The name a screen reader gives each input says what it is, differs from every other on
  // its page, and a drop-down list's name is not its value.
  void inputNamesSayWhatTheyAreOncePerPage_data() {
    QTest::addColumn<QString>("page");
    for (const char* name : kPages) QTest::newRow(name) << QString::fromLatin1(name);
  }

  void inputNamesSayWhatTheyAreOncePerPage() {
    QFETCH(QString, page);
    std::map<QString, QString> spoken;
    for (QWidget* input : ShowPage(page.toLatin1().constData())->findChildren<QWidget*>()) {
      // isVisibleTo leaves out controls hidden within the page, which nobody can reach and whose
      // names may repeat those of the ones shown.
      if (!IsInput(input) || !input->isVisibleTo(page_)) continue;
      const QString name = AccessibleName(input);
      // This also protects the lines below: a control without an accessible interface has an empty
      // name and ends the test here, before the combo box's interface is used.
      QVERIFY2(SaysWhatItIs(name), qPrintable(input->objectName() + QLatin1Char(' ') + name));
      // emplace refuses a name that is already there and returns the earlier entry, so the message
      // can give both controls that share it.
      const auto [at, added] = spoken.emplace(name, input->objectName());
      QVERIFY2(added, qPrintable(name + QLatin1Char(' ') + at->second + QLatin1Char(' ') +
                                 input->objectName()));
      if (auto* combo = qobject_cast<QComboBox*>(input)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(combo);
        // The value and the text must both be the current item while the name must not, or the
        // user would hear the choice without learning what is being chosen.
        QCOMPARE(accessible->text(QAccessible::Value), combo->currentText());
        QAccessibleTextInterface* shown = accessible->textInterface();
        QCOMPARE(shown->text(0, shown->characterCount()), combo->currentText());
        // The first child has to be the list itself, through which a screen reader reaches the
        // items.
        QCOMPARE(accessible->child(0)->object(), combo->view());
        QVERIFY2(accessible->text(QAccessible::Name) != combo->currentText(),
                 qPrintable(combo->objectName()));
      }
    }
  }

  void inputsAreNamedAsTheirFields() {
    const std::pair<const char*, const char*> names[] = {
        {"Edit13", "抵抗値 [Ω]"},          {"Button5", "電流を計算"},
        {"Edit14", "電流 [mA]"},           {"Edit16", "換算元の明るさ [mcd]"},
        {"Edit17", "換算元の半値角 [度]"}, {"Edit18", "換算後の明るさ [mcd]"},
        {"Edit19", "換算後の半値角 [度]"}, {"ComboBox2", "単位"},
        {"ComboBox3", "許容差[%]"}};
    for (const auto& [control, name] : names) {
      // Reads the control's own name and not its label relation, so a field cannot pass here on
      // the strength of its label alone.
      QCOMPARE(AccessibleName(Control<QWidget>(*form_, control)), QString::fromUtf8(name));
    }
  }

  // A screen reader reads the same cells as the grid draws, under the heading's texts.
  void gridsAreTablesForScreenReaders() {
    kw::StringGrid* grid = CalculatedGrid("1, 10, 10k, 22k, 4.7k");
    QVERIFY(grid);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Table);
    QAccessibleTableInterface* table = accessible->tableInterface();
    QVERIFY(table);
    // The heading is given as column descriptions and not as a row, so table row 0 is grid row 1,
    // and the cells below are compared with row + 1.
    QCOMPARE(table->rowCount(), grid->RowCount() - 1);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->columnDescription(0), QStringLiteral("合成抵抗値"));
    QCOMPARE(table->columnDescription(1), QStringLiteral("２本の組み合わせ（許容差範囲）"));
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int col = 0; col < 2; ++col) {
        QAccessibleInterface* cell = table->cellAt(row, col);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name).toStdString(), grid->Cell(col, row + 1));
        // Children are numbered row by row without the heading: row 2, column 1 is child 2 * 2 + 1
        // = 5.
        QCOMPARE(accessible->indexOfChild(cell), row * 2 + col);
      }
    }
    grid->setFocus();
    // Grid row 3 is table row 2, which the focused cell and the selected rows must both report.
    grid->SelectRow(3);
    QAccessibleInterface* current = accessible->focusChild();
    QVERIFY(current);
    QCOMPARE(current->tableCellInterface()->rowIndex(), 2);
    QVERIFY(current->state().selected);
    QCOMPARE(table->selectedRows(), QList<int>{2});

    auto* chart = Control<kw::StringGrid>(*form_, "StringGrid1");
    QAccessibleTableInterface* chartTable =
        QAccessible::queryAccessibleInterface(chart)->tableInterface();
    // The chart has no heading row, so its table rows and grid rows carry the same numbers and the
    // cells are compared without a shift.
    QCOMPARE(chartTable->rowCount(), 16);
    QCOMPARE(chartTable->columnCount(), 5);
    for (int row = 0; row < 16; ++row) {
      for (int col = 0; col < 5; ++col) {
        QCOMPARE(chartTable->cellAt(row, col)->text(QAccessible::Name).toStdString(),
                 chart->Cell(col, row));
      }
    }
  }

  void taskBarNameBesideTheCaption() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Kiriwame"));
    // The icon text is a property apart from the title, so setting the title alone would not give
    // this name.
    QCOMPARE(form_->windowIconText(), QStringLiteral("Tobirune"));
  }

  // Labels keep a gap before the box they stand for, at their designed left edges: the LED
  // page's column of labels the designed one, "許容差[%]" that of its designed box.
  void labelsKeepTheirGap() {
    // Label, the box it stands for, the label's expected top left corner and the least gap in
    // pixels. ComboBox1 has a gap of its own, 2 instead of kLabelGap.
    const std::tuple<const char*, const char*, QPoint, int> pairs[] = {
        {"Label16", "Edit1", {56, 28}, kw::kLabelGap},
        {"Label17", "Edit2", {8, 60}, kw::kLabelGap},
        {"Label18", "Edit3", {46, 92}, kw::kLabelGap},
        {"Label19", "Edit4", {50, 124}, kw::kLabelGap},
        {"Label20", "Edit5", {5, 156}, kw::kLabelGap},
        {"Label22", "Edit6", {58, 188}, kw::kLabelGap},
        {"Label29", "ComboBox1", {96, 156}, 2}};
    for (const auto& [labelName, boxName, corner, gap] : pairs) {
      auto* label = Control<QLabel>(*form_, labelName);
      auto* box = Control<QWidget>(*form_, boxName);
      QCOMPARE(label->pos(), corner);
      // The end is measured from the text in the label's actual font, as the widget's width may be
      // more or less than the text needs. A wider font thus fails here before the words run into
      // the box.
      const int textEnd = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text());
      QVERIFY2(textEnd + gap <= box->x(),
               qPrintable(QStringLiteral("%1 ends at %2").arg(label->objectName()).arg(textEnd)));
    }
  }
};

// Works without the main window of the program: the first test is pure arithmetic on rectangles,
// the second opens two plain widgets on the real screen.
class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void besideTheMainWindowElseOverIt_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("expected");
    const QRect main(0, 0, 700, 480);
    // The main window ends at 700 and a gap of 8 follows, so x is 708; the tops are level.
    QTest::newRow("room on the right") << QSize(300, 200) << main << QPoint(708, 0);
    // On the right 1208 + 300 passes the screen's 1280, so the window goes left: 600 - 8 - 300 =
    // 292.
    QTest::newRow("room on the left only")
        << QSize(300, 200) << QRect(600, 100, 600, 480) << QPoint(292, 100);
    // Neither side has room for 730. Flush right would be 700 - 730 = -30, which is moved to the
    // screen's edge at 0.
    QTest::newRow("no room: over it, flush right") << QSize(730, 200) << main << QPoint(0, 0);
    // The right edge of the main window is 1000, so flush right gives 1000 - 500 = 500.
    QTest::newRow("over it, inside the main window")
        << QSize(500, 200) << QRect(300, 100, 700, 480) << QPoint(500, 100);
    // There is room at 800 + 8 = 808, but from 900 a height of 200 would pass 1024, so y moves up
    // to 824.
    QTest::newRow("main window partly below the screen")
        << QSize(300, 200) << QRect(100, 900, 700, 480) << QPoint(808, 824);
    // The main window ends at 500. On the right 508 + 800 = 1308 is too far, and flush right gives
    // -300, which becomes 0.
    QTest::newRow("main window partly left of the screen")
        << QSize(800, 200) << QRect(-200, 10, 700, 480) << QPoint(0, 10);
    // Too large in both directions, the window starts at the screen's top left corner, so its
    // beginning stays in view.
    QTest::newRow("larger than the screen") << QSize(1400, 1100) << main << QPoint(0, 0);
  }

  void besideTheMainWindowElseOverIt() {
    QFETCH(QSize, size);
    QFETCH(QRect, main);
    QFETCH(QPoint, expected);
    // The screen is a fixed 1280 x 1024, so the expected positions do not depend on the machine
    // that runs the test.
    QCOMPARE(kw::BesidePosition(size, main, QRect(0, 0, 1280, 1024)), expected);
  }

  void ourWindowsOpenOnTheScreen() {
    QWidget main;
    main.resize(600, 400);
    main.move(0, 0);
    main.show();
    QWidget window(&main, Qt::Tool);
    window.resize(500, 100);
    // Placed before it is shown, so that the window appears at its final position.
    kw::OpenBeside(&window, &main);
    window.show();
    const QRect screen = main.screen()->availableGeometry();
    // The frame is checked and not just the contents, so a title bar or border beyond the usable
    // part of the screen fails too.
    QVERIFY2(screen.contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // One style on every desktop, set before a window exists, because the pixels and text areas
  // measured above depend on how the style draws.
  QApplication::setStyle(QStringLiteral("Fusion"));
  DesktopTest desktop;
  PlacementTest placement;
  // qExec returns nonzero on failure. The single | runs both classes even when the first one
  // fails, where || would skip the second.
  return QTest::qExec(&desktop, argc, argv) | QTest::qExec(&placement, argc, argv);
}

#include "desktop_test.moc"
