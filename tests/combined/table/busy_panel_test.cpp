// The busy panel keeps its caption and its bar follows the table's progress as it is made.
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "combined/table/ui/busy_panel.h"
#include "tests/support/page_test_support.h"

using kw::TableProgress;
using kw::combined::BusyPanel;

class BusyPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void barFollowsTheProgressUnderTheCaption() {
    QWidget page;
    page.resize(665, 414);
    auto* panel = new BusyPanel(&page);
    page.show();
    QVERIFY(!panel->isVisible());
    auto* bar = panel->findChild<QProgressBar*>();
    QVERIFY(bar);

    auto progress = std::make_shared<TableProgress>();
    panel->Follow(progress);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), QStringLiteral("処理中です"));
    QVERIFY(panel->contentsRect().contains(bar->geometry()));
    QCOMPARE(bar->value(), 0);  // nothing known yet

    progress->Expect(200);
    const std::pair<int, int> steps[] = {{20, 100}, {80, 500}, {100, 1000}};
    for (const auto& [advance, shown] : steps) {
      progress->Advance(static_cast<std::uint64_t>(advance));
      QTRY_COMPARE_WITH_TIMEOUT(bar->value(), shown, kw::test::kCalculationBound);
      QCOMPARE(panel->text(), QStringLiteral("処理中です"));
    }

    // A new table starts its bar from the beginning.
    panel->Follow(std::make_shared<TableProgress>());
    QCOMPARE(bar->value(), 0);
    panel->Finish();
    QVERIFY(!panel->isVisible());
  }

  // Where the work can be stopped, a screen reader hears how with the panel and its button;
  // Escape stops it as the button does.
  void aStoppablePanelSaysHowToStop() {
    QWidget page;
    auto* plain = new BusyPanel(&page);
    QVERIFY(plain->accessibleDescription().isEmpty());
    auto* panel = new BusyPanel(&page);
    int stops = 0;
    panel->OfferStop([&stops] { ++stops; });
    page.show();
    panel->Follow(std::make_shared<TableProgress>());
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QCOMPARE(panel->accessibleDescription(), QStringLiteral("中止ボタンかEscキーで中止します"));
    auto* stop = panel->findChild<QPushButton*>(QStringLiteral("StopButton"));
    QCOMPARE(stop->accessibleDescription(), QStringLiteral("Escキーでも中止します"));
    stop->setFocus();
    QTest::keyClick(stop, Qt::Key_Escape);
    QCOMPARE(stops, 1);
  }
};

QTEST_MAIN(BusyPanelTest)
#include "busy_panel_test.moc"
