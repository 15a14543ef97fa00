// The colour-code page driven through its real controls: clicks and keys in the chart, the
// encoder's button, the recorded error boxes, and the resistor picture's pixels.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "colorcode/band_chart.h"
#include "colorcode/ui/color_code_page.h"
#include "colorcode/ui/resistor_picture.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture.h"
#include "platform/qt/string_grid.h"
#include "tests/support/page_test_support.h"

namespace {

using kw::colorcode::ColorCodePage;
using kw::colorcode::kBodyColor;

// TColor values hold blue, green and red from the high byte to the low one, the reverse of
// QColor's argument order. 0x0099FFFF is therefore red 255, green 255, blue 153, the same yellow
// that chartCellsShowTheirColours expects as QColor(255, 255, 153).
constexpr kw::TColor kYellow = 0x0099FFFF;
constexpr kw::TColor kViolet = 0x00FF00FF;
constexpr kw::TColor kRed = 0x000000FF;
constexpr kw::TColor kGold = 0x0033CCFF;
// The shade at both sides of the gold band. clickingBandsDecodesAndDrawsThem reads it at x = 102
// and x = 110, four pixels either side of the band's middle, BandX(4) = 54 + 13 * 4 = 106.
constexpr kw::TColor kGoldEdge = 0x00CCCCCC;
constexpr kw::TColor kBrown = 0x00003399;

// The middle of band position `col` on the picture.
constexpr int BandX(int col) {
  return 54 + 13 * col;
}
constexpr int kBandY = 19;

QString Q(const char* text) {
  return QString::fromUtf8(text);
}

// QtTest runs init() before and cleanup() after each test function, and for a data-driven test
// around each data row, so every case starts with a fresh page and no band chosen.
class ColorCodePageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> window_;
  // Owned by window_, its Qt parent, so it must not be deleted here and is valid only from init()
  // until cleanup() resets the window.
  ColorCodePage* page_ = nullptr;
  std::vector<kw::ShownBox> boxes_;

  template <typename T>
  T* Find(const char* name) const {
    return kw::test::Control<T>(*page_, name);
  }

  kw::StringGrid* Grid() const { return Find<kw::StringGrid>("StringGrid1"); }
  std::string Cell(int col, int row) const { return Grid()->Cell(col, row); }
  // Reads the picture's canvas, not a grab of the widget. The tests poll it with QTRY_COMPARE
  // after a change, while the labels and cells are compared at once.
  kw::TColor Band(int col) const {
    return Find<kw::Picture>("Image2")->canvas().Pixel(BandX(col), kBandY);
  }

  // The event goes to the viewport because CellRect is in viewport coordinates and a scroll area
  // takes its mouse input there.
  void Click(int col, int row) {
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect(col, row).center());
  }

  // `unit` is an index into ComboBox2: 1 is Ω, 2 is kΩ and 4 is GΩ in the cases below. The button
  // is clicked last, once all four inputs stand, so each call encodes one consistent set.
  void Encode(const char* text, int unit, const char* tolerance, bool fiveBand) {
    Find<QLineEdit>("Edit20")->setText(Q(text));
    Find<QComboBox>("ComboBox2")->setCurrentIndex(unit);
    Find<QComboBox>("ComboBox3")->setCurrentText(Q(tolerance));
    Find<QCheckBox>("CheckBox6")->setChecked(fiveBand);
    QTest::mouseClick(Find<QPushButton>("Button7"), Qt::LeftButton);
  }

  // The result labels are QLineEdits, which is why they can take the focus in the tab order
  // checked by startsAsDesigned.
  QString Label(QLineEdit* label) const { return label->text(); }

 private slots:
  // Window creation, as the main window runs it.
  void init() {
    window_ = std::make_unique<QWidget>();
    // The same window and page sizes that the window manager test expects of the real main window
    // and its first tab sheet, so the geometry and box offsets below apply to this bare window
    // too.
    window_->resize(688, 453);
    page_ = new ColorCodePage(window_.get());
    page_->setGeometry(0, 0, 665, 414);
    // There is no main window here to run the page's creation hook, so it is called by hand;
    // cleanup() makes the matching OnWindowDestroy call.
    page_->OnWindowCreate();
    kw::test::RecordBoxesInto(boxes_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    // The hook needs a living page, so it runs before the reset that deletes the page along with
    // its window.
    page_->OnWindowDestroy();
    window_.reset();
    kw::SetBoxRecorder(nullptr);
  }

  void startsAsDesigned() {
    QCOMPARE(Grid()->geometry(), QRect(56, 48, 254, 307));
    QCOMPARE(Grid()->font().pixelSize(), 15);
    const int widths[] = {40, 40, 40, 60, 66};
    // In each column row 0 shows the chosen colour, row 1 its meaning and row 2 an arrow; the
    // palette starts at row 3. Nothing is chosen yet, so rows 0 and 1 are empty.
    for (int col = 0; col < 5; ++col) {
      QCOMPARE(Grid()->ColWidth(col), widths[col]);
      QCOMPARE(Cell(col, 0), std::string());
      QCOMPARE(Cell(col, 1), std::string());
      QCOMPARE(Cell(col, 2), std::string("↑"));
    }
    // Position 0 offers a dash, meaning no band, where position 1 offers black.
    QCOMPARE(Cell(0, 3), std::string("―"));
    QCOMPARE(Cell(1, 3), std::string("黒"));
    QCOMPARE(Cell(4, 15), std::string("無"));
    QCOMPARE(Cell(3, 14), std::string("銀"));
    QCOMPARE(Label(Find<QLineEdit>("Label36")), Q("抵抗値："));
    QCOMPARE(Label(Find<QLineEdit>("Label37")), Q("許容差："));
    QCOMPARE(Label(Find<QLineEdit>("Label40")), QString());
    QCOMPARE(Find<QLineEdit>("Label36")->pos(), QPoint(424, 144));
    QCOMPARE(Find<QLineEdit>("Label36")->font().pixelSize(), 15);
    QCOMPARE(Find<kw::Picture>("Image2")->geometry(), QRect(408, 56, 160, 40));
    QCOMPARE(Find<QLineEdit>("Edit20")->font().pixelSize(), 13);
    QCOMPARE(Find<QLineEdit>("Edit20")->toolTip(), Q("抵抗値"));
    QCOMPARE(Find<kw::Picture>("Shape11")->toolTip(), Q("５本線用です"));
    QCOMPARE(Find<QLabel>("Label38")->toolTip(), Q("５本線用です"));
    QCOMPARE(Grid()->toolTip(), QString());
    QCOMPARE(Find<QComboBox>("ComboBox2")->currentText(), Q("Ω"));
    QCOMPARE(Find<QComboBox>("ComboBox3")->currentText(), Q("5"));
    QCOMPARE(Find<QComboBox>("ComboBox3")->count(), 9);
    QVERIFY(!Find<QCheckBox>("CheckBox6")->isChecked());
    // The chart first, then the results, read-only, then the encoder's controls in their
    // designed order; Tab leaves the chart rather than moving between its cells.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    const std::vector<QWidget*> order = {Grid(),
                                         Find<QLineEdit>("Label36"),
                                         Find<QLineEdit>("Label40"),
                                         Find<QLineEdit>("Label37"),
                                         Find<QLineEdit>("Edit20"),
                                         Find<QComboBox>("ComboBox2"),
                                         Find<QComboBox>("ComboBox3"),
                                         Find<QPushButton>("Button7"),
                                         Find<QCheckBox>("CheckBox6")};
    Grid()->setFocus();
    // Each control is checked before Tab leaves it, so nine controls take eight key presses and
    // the last one is checked after the loop.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
      QCOMPARE(QApplication::focusWidget(), order[i]);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), order.back());
    // The picture: leads and body, no bands.
    for (int col = 0; col < 5; ++col) QCOMPARE(Band(col), kBodyColor);
    QCOMPARE(Find<kw::Picture>("Image2")->canvas().Pixel(10, kBandY), kw::clBlack);
    // clBtnFace is a system colour constant, so it is resolved to plain RGB before being compared
    // with a pixel.
    QCOMPARE(Find<kw::Picture>("Image2")->canvas().Pixel(0, 0), kw::ColorToRGB(kw::clBtnFace));
  }

  void clickingBandsDecodesAndDrawsThem() {
    Find<QLineEdit>("Edit20")->setText(Q("123"));
    // A digit is its palette row minus 3: row 7 gives 4 and row 10 gives 7. Red multiplies by 100,
    // so the value is 47 * 100 = 4700 Ω, and 5 % of 4.7 is 0.235, giving 4.465 to 4.935. Position
    // 0 stays empty, which makes this a four-band code.
    Click(1, 7);
    QCOMPARE(Find<QLineEdit>("Edit20")->text(), QString());
    Click(2, 10);
    Click(3, 5);
    Click(4, 13);
    QCOMPARE(Cell(1, 0), std::string("黄"));
    QCOMPARE(Cell(1, 1), std::string("4"));
    QCOMPARE(Cell(3, 1), std::string("00[Ω]"));
    QCOMPARE(Cell(4, 1), std::string("±5[%]"));
    QCOMPARE(Label(Find<QLineEdit>("Label36")), Q("抵抗値：4.7[kΩ]"));
    QCOMPARE(Label(Find<QLineEdit>("Label37")), Q("許容差：±5[%]"));
    QCOMPARE(Label(Find<QLineEdit>("Label40")), Q("（4.465～4.935）"));
    // Waiting for the band clicked last lets the other bands be compared without a wait of their
    // own.
    QTRY_COMPARE_WITH_TIMEOUT(Band(4), kGold, kw::test::kCalculationBound);
    QCOMPARE(Band(0), kBodyColor);
    QCOMPARE(Band(1), kYellow);
    QCOMPARE(Band(2), kViolet);
    QCOMPARE(Band(3), kRed);
    QCOMPARE(Find<kw::Picture>("Image2")->canvas().Pixel(102, kBandY), kGoldEdge);
    QCOMPARE(Find<kw::Picture>("Image2")->canvas().Pixel(110, kBandY), kGoldEdge);
    // The same cell again decodes again and empties the value entry.
    Find<QLineEdit>("Edit20")->setText(Q("4.7"));
    Click(4, 13);
    QCOMPARE(Find<QLineEdit>("Edit20")->text(), QString());
  }

  // Colour names in their own colours, other texts black on white; the current cell too.
  void chartCellsShowTheirColours() {
    Click(1, 7);
    const QImage chart = Grid()->viewport()->grab().toImage();
    const auto background = [&](int col, int row) {
      // One pixel inside the corner, because the outline of the current cell carries the focus
      // frame and would give an inverted colour.
      const QPoint corner = Grid()->CellRect(col, row).topLeft() + QPoint(1, 1);
      return QColor(chart.pixel(corner));
    };
    QCOMPARE(background(1, 3), QColor(0, 0, 0));
    QCOMPARE(background(0, 4), QColor(153, 51, 0));
    QCOMPARE(background(3, 13), QColor(255, 204, 51));
    QCOMPARE(background(4, 3), QColor(255, 255, 255));
    QCOMPARE(background(0, 2), QColor(255, 255, 255));
    // The current cell keeps its own yellow instead of a selection colour; row 0 repeats that
    // colour for the chosen name, while the digit in row 1 stays black on white.
    QCOMPARE(background(1, 7), QColor(255, 255, 153));
    QCOMPARE(background(1, 0), QColor(255, 255, 153));
    QCOMPARE(background(1, 1), QColor(255, 255, 255));
    QCOMPARE(background(2, 0), QColor(255, 255, 255));
  }

  void everyPaletteCellIsSelectableByMouse() {
    for (int col = 0; col < kw::colorcode::kChartCols; ++col) {
      for (int row = kw::colorcode::kFirstPaletteRow; row < kw::colorcode::kChartRows; ++row) {
        Click(col, row);
        QCOMPARE(Grid()->Col(), col);
        QCOMPARE(Grid()->Row(), row);
        const std::string name = kw::colorcode::PaletteCell(col, row);
        // Picking the dash leaves the position empty, so row 0 shows no text for it.
        QCOMPARE(Cell(col, 0), name == "―" ? std::string() : name);
      }
    }
    // Clicking down to the last row must not have scrolled the chart.
    QCOMPARE(Grid()->TopRow(), 0);
  }

  // The current cell carries the platform's focus frame (every other pixel of its outline
  // inverted) while the chart has the focus; after a click and Down it is the cell below,
  // which Down has not picked.
  void currentCellShowsTheFocusFrame() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    Click(1, 5);
    QTest::keyClick(Grid(), Qt::Key_Down);
    QCOMPARE(Cell(1, 0), std::string("赤"));
    const QImage chart = Grid()->viewport()->grab().toImage();
    auto framed = [&](int col, int row) {
      // Compares two opposite corners with the pixel diagonally inside each. The cell's background
      // is uniform there, so a difference can only come from the frame.
      const QRect cell = Grid()->CellRect(col, row);
      return chart.pixel(cell.topLeft()) != chart.pixel(cell.topLeft() + QPoint(1, 1)) &&
             chart.pixel(cell.bottomRight()) != chart.pixel(cell.bottomRight() - QPoint(1, 1));
    };
    QVERIFY(framed(1, 6));
    QVERIFY(!framed(1, 5));
    QVERIFY(!framed(2, 6));
    Find<QLineEdit>("Edit20")->setFocus();
    const QImage unfocused = Grid()->viewport()->grab().toImage();
    const QRect cell = Grid()->CellRect(1, 6);
    QCOMPARE(unfocused.pixel(cell.topLeft()), unfocused.pixel(cell.topLeft() + QPoint(1, 1)));
  }

  void rowsAboveThePaletteChangeNothing() {
    Click(1, 7);
    Find<QLineEdit>("Edit20")->setText(Q("4.7"));
    // The clicks do move the cursor, which ends on row 2, but none of them picks: the value entry
    // keeps its text and the yellow band stays.
    for (int row = 0; row < 3; ++row) Click(1, row);
    QCOMPARE(Grid()->Row(), 2);
    QCOMPARE(Find<QLineEdit>("Edit20")->text(), Q("4.7"));
    QCOMPARE(Cell(1, 0), std::string("黄"));
  }

  // From the keyboard the arrows move the cursor only, over any row; Space and Return pick
  // the band under it as a click does, and a pick in rows 0 to 2 changes nothing.
  void keysMoveTheCursorAndSpaceOrReturnPicks_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("value");
    const auto down = [](int times) { return QList<int>(times, Qt::Key_Down); };
    QTest::newRow("down the first column") << down(6) << 1 << "黄"
                                           << "抵抗値：4.7[kΩ]";
    // The test starts at (1, 7). Six Downs reach row 13, three Rights reach column 4 and four
    // Lefts column 0, all without a pick, so position 1 keeps its yellow.
    QTest::newRow("left along the gold row")
        << down(6) + QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left,
                                Qt::Key_Left,  Qt::Key_Left,  Qt::Key_Left}
        << 1 << "黄"
        << "抵抗値：4.7[kΩ]";
    // One Down reaches green, digit 5, in row 8, and 57 * 100 is 5.7 kΩ.
    QTest::newRow("space picks") << down(1) + QList<int>{Qt::Key_Space} << 1 << "緑"
                                 << "抵抗値：5.7[kΩ]";
    QTest::newRow("return picks") << down(1) + QList<int>{Qt::Key_Return} << 1 << "緑"
                                  << "抵抗値：5.7[kΩ]";
    // Left and four Ups lead from (1, 7) to the dash at (0, 3). Position 0 was already empty, so
    // the value stays, but the pick still empties the value entry.
    QTest::newRow("enter picks the dash")
        << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Enter}
        << 0 << ""
        << "抵抗値：4.7[kΩ]";
    // Parentheses make five copies of Key_Up; braces would make a two-element list. Five Ups from
    // row 7 end on row 2, above the palette.
    QTest::newRow("space on the arrow row")
        << QList<int>(5, Qt::Key_Up) + QList<int>{Qt::Key_Space} << 1 << "黄"
        << "抵抗値：4.7[kΩ]";
  }

  void keysMoveTheCursorAndSpaceOrReturnPicks() {
    QFETCH(QList<int>, keys);
    QFETCH(int, col);
    QFETCH(QString, band);
    QFETCH(QString, value);
    // Sets a complete code so that Label36 has a value to compare. The click then puts the cursor
    // at (1, 7) and empties the entry, which is why the text is set again afterwards.
    Encode("4.7", 2, "5", false);
    Click(1, 7);
    Find<QLineEdit>("Edit20")->setText(Q("4.7"));
    for (const int key : keys) QTest::keyClick(Grid(), static_cast<Qt::Key>(key));
    QCOMPARE(QString::fromStdString(Cell(col, 0)), band);
    QCOMPARE(Label(Find<QLineEdit>("Label36")), value);
    const bool picked = keys.back() == Qt::Key_Space || keys.back() == Qt::Key_Return ||
                        keys.back() == Qt::Key_Enter;
    // The entry tells a pick from a mere move: it is emptied only when the last key is a picking
    // key and the cursor stands in the palette.
    QCOMPARE(Find<QLineEdit>("Edit20")->text().isEmpty(), picked && Grid()->Row() > 2);
  }

  void dashTakesTheChoiceAwayAndThePictureFollows() {
    Click(0, 4);
    // The brown band has to be drawn before the dash is clicked; otherwise the final wait for the
    // body colour could be met by the picture's starting state.
    QTRY_COMPARE_WITH_TIMEOUT(Band(0), kBrown, kw::test::kCalculationBound);
    Click(0, 3);
    QCOMPARE(Cell(0, 0), std::string());
    QCOMPARE(Cell(0, 1), std::string());
    QTRY_COMPARE_WITH_TIMEOUT(Band(0), kBodyColor, kw::test::kCalculationBound);
  }

  void encoderWritesTheCodeAndKeepsTheText() {
    // Five bands carry three digits, so 4.7 kΩ becomes 470 * 10: yellow, violet, black, then a
    // multiplier that appends one zero.
    Encode("4.7", 2, "5", true);
    QCOMPARE(Cell(0, 0), std::string("黄"));
    QCOMPARE(Cell(2, 0), std::string("黒"));
    QCOMPARE(Cell(3, 1), std::string("0[Ω]"));
    QCOMPARE(Label(Find<QLineEdit>("Label36")), Q("抵抗値：4.7[kΩ]"));
    QCOMPARE(Find<QLineEdit>("Edit20")->text(), Q("4.7"));
    QTRY_COMPARE_WITH_TIMEOUT(Band(0), kYellow, kw::test::kCalculationBound);
    // A four-band code after a five-band one clears position 0.
    Encode("4.7", 2, "20", false);
    QCOMPARE(Cell(0, 0), std::string());
    QCOMPARE(Cell(4, 0), std::string("無"));
    QCOMPARE(Label(Find<QLineEdit>("Label40")), Q("（3.76～5.64）"));
    QTRY_COMPARE_WITH_TIMEOUT(Band(0), kBodyColor, kw::test::kCalculationBound);
    QTRY_COMPARE_WITH_TIMEOUT(Band(4), kBodyColor, kw::test::kCalculationBound);
    QCOMPARE(Band(3), kRed);
    QVERIFY(boxes_.empty());
  }

  void encoderGivesWhiteToHundredsOfGigohms() {
    // Position 0 is filled although five bands were not asked for: 100 GΩ is written as 100 * 10^9
    // Ω with white as 10^9, since two digits would need a multiplier of 10^10.
    Encode("100", 4, "5", false);
    QCOMPARE(Cell(0, 0), std::string("茶"));
    QCOMPARE(Cell(3, 0), std::string("白"));
    QCOMPARE(Label(Find<QLineEdit>("Label36")), Q("抵抗値：100[GΩ]"));
    QTRY_COMPARE_WITH_TIMEOUT(Band(3), kw::clWhite, kw::test::kCalculationBound);
  }

  void encoderErrorsShowTheirBoxAndChangeNothing() {
    struct Refusal {
      const char* text;
      int unit;
      bool fiveBand;
      const char* message;
      QPoint offset;
    };
    // 0.05 Ω lies under the four-band minimum of 100 mΩ. 0.1 Ω would meet that one but not the
    // five-band minimum of 1 Ω. 0.475 Ω is within range, yet has three significant digits.
    const Refusal refusals[] = {
        {"abc", 1, false, "抵抗値が正しくないようです", {400, 276}},
        {"0.05", 1, false, "値が表現できる範囲を超えています\n\n100mΩ～999GΩ", {384, 208}},
        {"0.1", 1, true, "値が表現できる範囲を超えています\n\n1Ω～999GΩ", {384, 208}},
        {"1234", 1, false, "有効な数字の桁数が多すぎます", {388, 216}},
        {"0.475", 1, false, "有効な数字の桁数が多すぎます", {388, 216}},
    };
    // One chosen band gives the refusals something to leave alone. A single band does not make a
    // value, so Label36 keeps only its heading.
    Click(1, 7);
    for (const Refusal& refusal : refusals) {
      // Emptied for each case so that the count of one below speaks for this refusal alone.
      boxes_.clear();
      Encode(refusal.text, refusal.unit, "5", refusal.fiveBand);
      QCOMPARE(boxes_.size(), std::size_t{1});
      QCOMPARE(boxes_[0].caption, std::string("エラー"));
      QCOMPARE(QString::fromStdString(boxes_[0].message), Q(refusal.message));
      QCOMPARE(kw::test::BoxOffset(boxes_[0], *window_), refusal.offset);
      QCOMPARE(Cell(1, 0), std::string("黄"));
      QCOMPARE(Cell(2, 0), std::string());
      QCOMPARE(Label(Find<QLineEdit>("Label36")), Q("抵抗値："));
      QCOMPARE(Find<QLineEdit>("Edit20")->text(), Q(refusal.text));
    }
  }
};

}  // namespace

QTEST_MAIN(ColorCodePageTest)
#include "color_code_page_test.moc"
