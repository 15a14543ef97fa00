// The main window starts with its designed caption, size and pages.
#include <QTabWidget>
#include <QTest>

#include "app/form1.h"

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsAsDesigned() {
    kw::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Kiriwame"));
    QCOMPARE(form.size(), QSize(688, 453));
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QVERIFY(pages);
    const QStringList captions = {"合成抵抗", "合成抵抗(2)", "LED抵抗", "半値角", "カラーコード"};
    QCOMPARE(pages->count(), captions.size());
    for (int i = 0; i < pages->count(); ++i) QCOMPARE(pages->tabText(i), captions[i]);
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->geometry(), QRect(8, 8, 673, 441));
  }

  void pageControlKeepsItsMargins() {
    kw::TForm1 form;
    form.show();
    form.resize(800, 600);
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QCOMPARE(pages->geometry(), QRect(8, 8, 800 - 8 - 7, 600 - 8 - 4));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
