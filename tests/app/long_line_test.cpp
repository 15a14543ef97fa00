// Every text box of the window takes a pasted line of a megabyte and stays responsive while
// keys are typed into it: no key lays out more than a short line again. What was pasted stays
// whole.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <algorithm>

#include "app/main_window.h"
#include "platform/qt/page_control.h"
#include "platform/qt/text_box.h"
#include "tests/support/page_test_support.h"

class LongLineTest : public QObject {
  Q_OBJECT

  static constexpr qsizetype kLineLength = qsizetype{1} << 20;

  // The text boxes of the page that a user can paste into.
  static QList<QWidget*> EditableBoxes(QWidget* page) {
    QList<QWidget*> boxes;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
      if (!widget->isEnabled() || !widget->isVisible()) continue;
      const auto* line = qobject_cast<QLineEdit*>(widget);
      const auto* memo = qobject_cast<QPlainTextEdit*>(widget);
      if ((line && !line->isReadOnly()) || (memo && !memo->isReadOnly())) boxes.push_back(widget);
    }
    return boxes;
  }

  static QString Content(const QWidget* box) {
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
    return qobject_cast<const QPlainTextEdit*>(box)->toPlainText();
  }

  // Pastes the clipboard over the box's text and types keys at its end; the longest line that
  // one key made the box lay out again. A key costs time in proportion to that line (seconds
  // for a megabyte), so this is what keeps typing responsive, measured without a clock.
  static qsizetype LongestLineLaidOutPerKey(QWidget* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    // A line edit lays its whole text out again on every key.
    if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
      for (int key = 0; key < 20; ++key) QTest::keyClick(box, Qt::Key_8);
      return line->text().size();
    }
    qsizetype longest = 0;
    const QTextDocument* document = qobject_cast<QPlainTextEdit*>(box)->document();
    const QMetaObject::Connection changes =
        connect(document, &QTextDocument::contentsChange, [&, document](int at, int, int) {
          longest = std::max<qsizetype>(longest, document->findBlock(at).length() - 1);
        });
    for (int key = 0; key < 20; ++key) QTest::keyClick(box, Qt::Key_8);
    disconnect(changes);
    return longest;
  }

 private slots:
  void everyTextBoxTakesAMegabyteLineAndStaysResponsive() {
    kw::MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::clipboard()->setText(QString(kLineLength, u'7'));
    auto* pages = kw::test::Control<kw::PageControl>(form, "PageControl1");
    int boxes = 0;
    for (int index = 0; index < pages->count(); ++index) {
      pages->setCurrentIndex(index);
      for (QWidget* box : EditableBoxes(pages->currentWidget())) {
        const QByteArray name = box->objectName().toUtf8();
        const qsizetype laidOut = LongestLineLaidOutPerKey(box);
        const auto* lineEdit = qobject_cast<const QLineEdit*>(box);
        QVERIFY2(laidOut > 0, name.constData());
        QVERIFY2(laidOut <= (lineEdit ? lineEdit->maxLength() : kw::TextBox::kLongestLine + 20),
                 name.constData());
        // A multi-line box keeps every pasted character and what is typed after them; a line
        // edit keeps as much as it holds.
        const QString content = Content(box);
        if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
          QVERIFY2(content.count(u'7') == std::min<qsizetype>(kLineLength, line->maxLength()),
                   name.constData());
        } else {
          QVERIFY2(content.count(u'7') == kLineLength, name.constData());
          QVERIFY2(content.endsWith(QString(20, u'8')), name.constData());
          const QTextDocument* text = qobject_cast<const QPlainTextEdit*>(box)->document();
          for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
            QVERIFY2(block.length() - 1 <= kw::TextBox::kLongestLine + 20, name.constData());
          }
        }
        ++boxes;
      }
    }
    QVERIFY(boxes >= 10);
  }

  // The LED page's result box stops wrapping while it holds a long line and wraps again once
  // its lines are short.
  void aLongLineSwitchesWrappingOffForAWhile() {
    kw::MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    kw::test::Control<kw::PageControl>(form, "PageControl1")->setCurrentIndex(2);
    auto* memo = kw::test::Control<QPlainTextEdit>(form, "Memo4");
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QApplication::clipboard()->setText(QString(kLineLength, u'7'));
    // Pasted in the middle of the box's text, which stays around it.
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Right);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText().remove(u'\n'),
             QStringLiteral("計") + QString(kLineLength, u'7') + QStringLiteral("算結果"));
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
      QVERIFY(block.length() - 1 <= kw::TextBox::kLongestLine);
    }
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, QStringLiteral("12 V"));
    QTRY_COMPARE_WITH_TIMEOUT(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth,
                              kw::test::kCalculationBound);
  }

  // A pasted list of values on one line breaks only after its separators.
  void longListsBreakAfterTheirSeparators() {
    QString list;
    for (int value = 0; value < 3000; ++value) list += QString::number(100000 + value) + u'、';
    const QStringList lines = kw::BreakLongLines(list, 4096).split(u'\n');
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.join(QString()), list);
    for (const QString& line : lines) {
      QVERIFY(line.size() <= 4096);
      QVERIFY(line.endsWith(u'、'));
    }
    QCOMPARE(kw::BreakLongLines(QStringLiteral("12\n3456789"), 3),
             QStringLiteral("12\n345\n678\n9"));
    QCOMPARE(kw::BreakLongLines(QStringLiteral("1, 22\n"), 3), QStringLiteral("1, \n22\n"));
  }
};

QTEST_MAIN(LongLineTest)
#include "long_line_test.moc"
