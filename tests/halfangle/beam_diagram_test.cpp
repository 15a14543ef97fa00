// Pixels of the beam diagram at the designed coordinates: after the window's creation and
// after each click, on the page's own picture.
#include <QTest>
#include <vector>

#include "app/main_window.h"
#include "halfangle/ui/beam_diagram.h"
#include "platform/qt/message_box.h"
#include "tests/support/image_colours.h"
#include "tests/support/page_test_support.h"

namespace {

using kw::TColor;

constexpr TColor kYellow = 0x0000FFFF;
constexpr TColor kRed = 0x000000FF;
constexpr TColor kLimeGreen = 0x0000FF00;
constexpr TColor kBlue = 0x00FF0000;

// Points of the coloured parts: LED head, body, both beam edges, disc outline and a hatch line.
const std::vector<QPoint> kColouredPoints = {{50, 84},  {25, 80},  {125, 52}, {62, 97}, {188, 136},
                                             {210, 84}, {249, 84}, {235, 84}, {233, 86}};
// Points that no click repaints: leads, measuring lines and arrowheads, the arc's middle.
const std::vector<QPoint> kBlackPoints = {{5, 78},    {19, 79},   {10, 90},  {100, 170}, {62, 168},
                                          {228, 168}, {265, 100}, {263, 22}, {84, 85}};
// The face colour: outside the drawing, between the leads, between the disc's hatch lines.
const std::vector<QPoint> kFacePoints = {{0, 0},   {299, 209}, {150, 30},
                                         {10, 85}, {230, 84},  {240, 60}};

int CountColour(const kw::Canvas& canvas, TColor colour) {
  int count = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) count += canvas.Pixel(x, y) == colour;
  }
  return count;
}

bool HasColourIn(const kw::Canvas& canvas, QRect area, TColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (canvas.Pixel(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace

class BeamDiagramTest : public QObject {
  Q_OBJECT

 private:
  static kw::halfangle::HalfAnglePage* Page(const kw::MainWindow& form) {
    return kw::test::Control<kw::halfangle::HalfAnglePage>(form, "TabSheet3");
  }

  static void ExpectColours(const kw::Canvas& canvas, TColor coloured) {
    for (const QPoint& p : kColouredPoints) {
      QCOMPARE(kw::ColorText(canvas.Pixel(p.x(), p.y())), kw::ColorText(coloured));
    }
    for (const QPoint& p : kBlackPoints) QCOMPARE(canvas.Pixel(p.x(), p.y()), kw::clBlack);
    for (const QPoint& p : kFacePoints)
      QCOMPARE(canvas.Pixel(p.x(), p.y()), kw::ColorToRGB(kw::clBtnFace));
  }

 private slots:
  void windowCreationDrawsTheDiagramWithAYellowLed() {
    kw::MainWindow form;
    auto* image = kw::test::Control<kw::Picture>(form, "Image1");
    const kw::Canvas& canvas = image->canvas();
    QCOMPARE(canvas.Width(), 300);
    QCOMPARE(canvas.Height(), 210);
    QCOMPARE(image->geometry(), QRect(56, 48, 300, 210));
    QCOMPARE(Page(form)->BeamColour(), 1);
    ExpectColours(canvas, kYellow);
    // The arc's ends lie on the beam edges and stay black until the first click.
    QCOMPARE(canvas.Pixel(84, 84), kw::clBlack);
    // The three texts: black glyphs on the face colour.
    QVERIFY(HasColourIn(canvas, QRect(95, 78, 48, 16), kw::clBlack));
    QVERIFY(HasColourIn(canvas, QRect(145, 171, 10, 15), kw::clBlack));
    QVERIFY(HasColourIn(canvas, QRect(275, 78, 10, 16), kw::clBlack));
    QVERIFY(!HasColourIn(canvas, QRect(95, 78, 48, 16), kYellow));
  }

  void eachClickRepaintsInTheNextColourLeavingNothingOfThePrevious() {
    kw::Canvas canvas(kw::halfangle::kDiagramWidth, kw::halfangle::kDiagramHeight);
    int counter = 0;
    kw::halfangle::DrawBeamDiagram(canvas, counter, QSize(696, 480));
    const QImage afterCreation = canvas.Image();
    const int colouredPixels = CountColour(canvas, kYellow);
    QVERIFY(colouredPixels > 500);

    const TColor cycle[] = {kRed, kLimeGreen, kBlue, kYellow, kRed};
    const int counters[] = {2, 3, 0, 1, 2};
    TColor previous = kYellow;
    QImage afterFirstClick;
    for (int click = 0; click < 5; ++click) {
      kw::halfangle::ColourBeam(canvas, counter);
      QCOMPARE(counter, counters[click]);
      ExpectColours(canvas, cycle[click]);
      QCOMPARE(CountColour(canvas, previous), 0);
      if (click == 0) afterFirstClick = canvas.Image();
      previous = cycle[click];
    }
    // Every repaint covers the same pixels: four clicks later the picture is the same.
    QCOMPARE(canvas.Image(), afterFirstClick);
    QVERIFY(canvas.Image() != afterCreation);
  }

  // Drawn again at twice the pixels, the diagram keeps its colours, and a click leaves
  // nothing of the previous colour there either.
  void drawnAtTheScreensRatioAfterEachClick() {
    kw::Canvas canvas(kw::halfangle::kDiagramWidth, kw::halfangle::kDiagramHeight);
    int counter = 0;
    kw::halfangle::DrawBeamDiagram(canvas, counter, QSize(696, 480));
    kw::halfangle::ColourBeam(canvas, counter);
    const QImage sharp = canvas.Render(2);
    QCOMPARE(sharp.size(), QSize(600, 420));
    QVERIFY(kw::test::HoldsColour(sharp, kRed));
    QVERIFY(!kw::test::HoldsColour(sharp, kYellow));
    QVERIFY(kw::test::HoldsColour(sharp, kw::clBlack));
    // The LED's head and the face colour beside the drawing, at their places.
    QCOMPARE(sharp.pixel(2 * 50 + 1, 2 * 84 + 1), canvas.Image().pixel(50, 84));
    QCOMPARE(sharp.pixel(2 * 150, 2 * 30), canvas.Image().pixel(150, 30));
  }

  void clickingThePictureRunsImage1Click() {
    std::vector<kw::ShownBox> boxes;
    kw::test::RecordBoxesInto(boxes);
    kw::MainWindow form;
    form.show();
    form.ShowPage(Page(form));
    auto* image = kw::test::Control<kw::Picture>(form, "Image1");
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(Page(form)->BeamColour(), 2);
    QCOMPARE(image->canvas().Pixel(50, 84), kRed);
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(image->canvas().Pixel(50, 84), kLimeGreen);
    QVERIFY(boxes.empty());
    kw::SetBoxRecorder(nullptr);
  }
};

QTEST_MAIN(BeamDiagramTest)
#include "beam_diagram_test.moc"
