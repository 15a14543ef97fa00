// The canvas's GDI rules, read back pixel by pixel.
#include <QTest>

#include "platform/qt/canvas.h"
#include "tests/support/image_colours.h"

namespace {

// Pen, brush and untouched paper have different colours, so one pixel tells which of them painted
// it. The bytes within kInk and within kFill differ too, so swapped colour channels would fail the
// comparison.
constexpr kw::TColor kInk = 0x00123456;
constexpr kw::TColor kFill = 0x00ABCDEF;
constexpr kw::TColor kPaper = kw::clWhite;

// How many of the canvas's pixels are drawn at a finer scale as more than one colour: none
// where a picture is only scaled up.
int FinerPixels(const QImage& sharp, int scale) {
  int finer = 0;
  for (int y = 0; y + scale <= sharp.height(); y += scale) {
    for (int x = 0; x + scale <= sharp.width(); x += scale) {
      bool uniform = true;
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx)
          uniform &= sharp.pixel(x + dx, y + dy) == sharp.pixel(x, y);
      }
      finer += uniform ? 0 : 1;
    }
  }
  return finer;
}

}  // namespace

class CanvasTest : public QObject {
  Q_OBJECT

 private slots:
  // The right and bottom bounds are exclusive: (2, 3, 8, 9) paints columns 2 to 7 and rows 3 to 8.
  // The outline is one pixel wide, which leaves columns 3 to 6 and rows 4 to 7 to the brush.
  void rectangleCoversX1ToX2Minus1OutlinedWithThePen() {
    kw::Canvas canvas(20, 20);
    canvas.pen.color = kInk;
    canvas.brush.color = kFill;
    canvas.Rectangle(2, 3, 8, 9);
    QCOMPARE(canvas.Pixel(2, 3), kInk);
    QCOMPARE(canvas.Pixel(7, 8), kInk);
    QCOMPARE(canvas.Pixel(8, 8), kPaper);
    QCOMPARE(canvas.Pixel(7, 9), kPaper);
    QCOMPARE(canvas.Pixel(3, 4), kFill);
    QCOMPARE(canvas.Pixel(6, 7), kFill);
  }

  // The corner pixels would show the pen's colour if an outline were drawn.
  void fillRectUsesOnlyTheBrush() {
    kw::Canvas canvas(10, 10);
    canvas.brush.color = kFill;
    canvas.FillRect(0, 0, 100, 100);  // beyond the bitmap: clipped
    QCOMPARE(canvas.Pixel(0, 0), kFill);
    QCOMPARE(canvas.Pixel(9, 9), kFill);
  }

  // The first segment stops at (5, 1) and the second starts at (6, 1), so the polyline has no gap.
  // Only its last point, (6, 5), stays unpainted.
  void linesLeaveOutTheirEndPoint() {
    kw::Canvas canvas(20, 20);
    canvas.pen.color = kInk;
    canvas.Polyline({{1, 1}, {6, 1}, {6, 5}});
    QCOMPARE(canvas.Pixel(1, 1), kInk);
    QCOMPARE(canvas.Pixel(6, 1), kInk);  // the corner is drawn by the second segment
    QCOMPARE(canvas.Pixel(6, 4), kInk);
    QCOMPARE(canvas.Pixel(6, 5), kPaper);
    canvas.MoveTo(10, 10);
    canvas.LineTo(13, 13);
    QCOMPARE(canvas.Pixel(12, 12), kInk);
    QCOMPARE(canvas.Pixel(13, 13), kPaper);
  }

  // A width of 3 is centred on the line: y = 10 paints rows 9 to 11.
  void widePenCoversItsWidth() {
    kw::Canvas canvas(20, 20);
    canvas.pen.width = 3;
    canvas.pen.color = kInk;
    canvas.MoveTo(5, 10);
    canvas.LineTo(15, 10);
    for (int y : {9, 10, 11}) QCOMPARE(canvas.Pixel(10, y), kInk);
    QCOMPARE(canvas.Pixel(10, 12), kPaper);
  }

  // The box takes in columns 10 to 29 and rows 10 to 19, so the outline is looked for at 29 and
  // 19, not at 30 and 20.
  void ellipseStaysInsideItsBoxAndTouchesItsEdges() {
    kw::Canvas canvas(40, 40);
    canvas.pen.color = kInk;
    canvas.brush.color = kFill;
    canvas.Ellipse(10, 10, 30, 20);
    QCOMPARE(canvas.Pixel(20, 15), kFill);
    QCOMPARE(canvas.Pixel(10, 15), kInk);
    QCOMPARE(canvas.Pixel(29, 15), kInk);
    QCOMPARE(canvas.Pixel(20, 10), kInk);
    QCOMPARE(canvas.Pixel(20, 19), kInk);
    QCOMPARE(canvas.Pixel(30, 15), kPaper);
    QCOMPARE(canvas.Pixel(10, 10), kPaper);  // the corner is outside
  }

  // The painted pixels are those where x + y leaves 7 when divided by 8: 7 for (7, 0) and (0, 7),
  // 15 for (8, 7). The sums 0 and 16 stay paper, so the gaps are not filled.
  void backwardDiagonalHatchPaintsOnlyItsLines() {
    kw::Canvas canvas(16, 16);
    canvas.brush.color = kFill;
    canvas.brush.style = kw::BrushStyle::BDiagonal;
    canvas.FillRect(0, 0, 16, 16);
    QCOMPARE(canvas.Pixel(7, 0), kFill);
    QCOMPARE(canvas.Pixel(0, 7), kFill);  // rising from lower left to upper right
    QCOMPARE(canvas.Pixel(8, 7), kFill);
    QCOMPARE(canvas.Pixel(0, 0), kPaper);
    QCOMPARE(canvas.Pixel(8, 8), kPaper);
  }

  // The first four numbers are the bounding box, centred on (30, 30); the last four are the points
  // that the two rays pass through.
  void arcRunsCounterClockwiseFromTheFirstRayToTheSecond() {
    kw::Canvas canvas(60, 60);
    canvas.pen.color = kInk;
    // From the top (ray towards (30, 0)) counter-clockwise to the bottom: the left half.
    canvas.Arc(10, 10, 50, 50, 30, 0, 30, 60);
    QCOMPARE(canvas.Pixel(10, 30), kInk);
    QCOMPARE(canvas.Pixel(49, 30), kPaper);
  }

  // At the screen's ratio the same calls are drawn with finer edges and texts, in the same
  // colours; at 1 the picture is the bitmap itself.
  void rendersAtTheScreensRatio() {
    kw::Canvas canvas(60, 40);
    canvas.pen.color = kInk;
    canvas.brush.color = kFill;
    canvas.Ellipse(5, 5, 35, 35);
    canvas.pen.width = 3;
    canvas.MoveTo(2, 38);
    canvas.LineTo(58, 20);
    canvas.brush.color = kPaper;
    canvas.TextOut(38, 2, "ab");
    QCOMPARE(canvas.Render(1), canvas.Image());
    const QImage sharp = canvas.Render(2);
    QCOMPARE(sharp.size(), QSize(120, 80));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.pixel(40, 40), canvas.Image().pixel(20, 20));  // inside the ellipse
    QCOMPARE(sharp.pixel(2, 2), canvas.Image().pixel(1, 1));      // the paper
    QVERIFY2(FinerPixels(sharp, 2) > 40, qPrintable(QString::number(FinerPixels(sharp, 2))));
    QVERIFY(kw::test::HoldsColour(sharp, kInk));
  }

  // What a later call paints over whole leaves nothing at the finer scale either.
  void paintedOverCallsLeaveNothingWhenRenderedAgain() {
    constexpr kw::TColor kOld = 0x000000FF, kNew = 0x00FF0000;
    kw::Canvas canvas(40, 40);
    for (const kw::TColor color : {kOld, kNew}) {
      canvas.pen.color = color;
      canvas.brush = {color, kw::BrushStyle::BDiagonal};
      canvas.Ellipse(3, 3, 37, 37);
      canvas.Polyline({{1, 1}, {20, 30}, {39, 1}});
    }
    QVERIFY(!kw::test::HoldsColour(canvas.Render(2), kOld));
    QVERIFY(kw::test::HoldsColour(canvas.Render(2), kNew));
    QVERIFY(!kw::test::HoldsColour(canvas.Render(1.5), kOld));
  }

  // The background begins exactly at the text position, so the pixel to its left is still paper.
  void textOutPaintsItsBackgroundWithASolidBrush() {
    kw::Canvas canvas(60, 30);
    canvas.brush.color = kFill;
    canvas.TextOut(5, 5, "a");
    QCOMPARE(canvas.Pixel(5, 5), kFill);
    QCOMPARE(canvas.Pixel(4, 5), kPaper);
  }
};

// Defines main for this class, so the file becomes a test program of its own. The .moc include
// after it is needed because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
