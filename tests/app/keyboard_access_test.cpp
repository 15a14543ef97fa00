// The window from the keyboard alone: Shift+F10 opens the context menu of every control that
// has one, and the focus goes back to the control a dialog came from once it closes.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/qt/memo_lines.h"
#include "platform/qt/string_grid.h"
#include "tests/support/form_test.h"
#include "tests/support/page_test_support.h"

class KeyboardAccessTest : public kw::test::FormTest {
  Q_OBJECT

 private:
  // The texts of the menu that `keys` opens on `control`, closed again; empty if none opens.
  static QStringList MenuOpenedBy(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QStringList texts;
    bool opened = false;
    QTimer::singleShot(0, control, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      opened = true;
      for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
      }
      menu->close();
    });
    QTest::keyClick(control, key, modifiers);
    if (!opened) QCoreApplication::processEvents();
    return texts;
  }

  bool Focus(QWidget* control) {
    if (!ActivateForm()) return false;
    control->setFocus(Qt::TabFocusReason);
    return control->hasFocus();
  }

  QWidget* ControlOn(const char* page, const char* name) {
    return Control<QWidget>(*ShowPage(page), name);
  }

 private slots:
  void init() {
    QVERIFY(OpenForm());
    // Files are read from and written to a folder of the test's own.
    kw::SetMemoLines(Control<QPlainTextEdit>("Memo1"), {"10", "22k"});
  }

  void cleanup() { CloseForm(); }

  // Shift+F10 opens what the Menu key opens, the items added to a control's menu or to its
  // page's included.
  void shiftF10OpensTheContextMenu_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("item");
    const char* const rows[][4] = {
        {"list", "TabSheet1", "Memo1", "E系列を入力..."},
        {"grid", "TabSheet1", "StringGrid4", "目標値を検索..."},
        {"four-resistor grid", "TabSheet4", "StringGrid2", "分圧抵抗を検索..."},
        {"edit box", "TabSheet2", "Edit1", ""},
        {"LED table", "TabSheet2", "Memo4", "使う抵抗を選ぶ..."},
        {"resistance", "TabSheet2", "Edit13", "使う抵抗を選ぶ..."},
        {"band chart, the page's menu", "TabSheet5", "StringGrid1", "SMD表示..."},
    };
    for (const auto& row : rows) QTest::newRow(row[0]) << row[1] << row[2] << row[3];
  }

  void shiftF10OpensTheContextMenu() {
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, item);
    QWidget* target = ControlOn(page.toLatin1().constData(), control.toLatin1().constData());
    QVERIFY(Focus(target));
    const QStringList byMenuKey = MenuOpenedBy(target, Qt::Key_Menu, Qt::NoModifier);
    const QStringList byShiftF10 = MenuOpenedBy(target, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(!byShiftF10.isEmpty());
    if (!item.isEmpty()) QVERIFY2(byShiftF10.contains(item), qPrintable(byShiftF10.join(u',')));
    // The offscreen platform makes no menu of the Menu key; where it does, they agree.
    if (!byMenuKey.isEmpty()) QCOMPARE(byShiftF10, byMenuKey);
    // The menu gone, the control is still its window's focus.
    QCOMPARE(form_->focusWidget(), target);
    QVERIFY(MenuOpenedBy(target, Qt::Key_F10, Qt::NoModifier).isEmpty());
  }

  // After each dialog, taken or cancelled, the focus is on the control it came from, in the
  // active window.
  void focusReturnsAfterEachDialog_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("take");
    QTest::newRow("file read") << "Memo1"
                               << "ReadListFileAction"
                               << "ListReadDialog" << true;
    QTest::newRow("file read cancelled") << "Memo1"
                                         << "ReadListFileAction"
                                         << "ListReadDialog" << false;
    QTest::newRow("file save") << "Memo1"
                               << "SaveListFileAction"
                               << "ListSaveDialog" << true;
    QTest::newRow("series") << "Memo1"
                            << "FillSeriesAction"
                            << "SeriesDialog" << true;
    QTest::newRow("series cancelled") << "Memo1"
                                      << "FillSeriesAction"
                                      << "SeriesDialog" << false;
    QTest::newRow("target cancelled") << "StringGrid4"
                                      << "FindTargetAction"
                                      << "TargetDialog" << false;
    QTest::newRow("divider cancelled") << "StringGrid3"
                                       << "FindDividerAction"
                                       << "DividerDialog" << false;
  }

  void focusReturnsAfterEachDialog() {
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(bool, take);
    QWidget* from = ControlOn("TabSheet1", control.toLatin1().constData());
    QVERIFY(Focus(from));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("抵抗値.txt"));
    if (dialog == QLatin1String("ListReadDialog")) {
      QFile written(file);
      QVERIFY(written.open(QIODevice::WriteOnly));
      QVERIFY(written.write("4.7k\n") == 5);
      written.close();
    }
    Control<QAction>(*Control<QWidget>("TabSheet1"), action.toLatin1().constData())->trigger();
    auto* opened = Control<QDialog>(*form_, dialog.toLatin1().constData());
    QTRY_VERIFY_WITH_TIMEOUT(opened->isActiveWindow(), kw::test::kCalculationBound);
    if (auto* files = qobject_cast<QFileDialog*>(opened)) {
      // Typed, as a user chooses the file from the keyboard.
      Control<QLineEdit>(*files, "fileNameEdit")->setText(file);
      QDialog* asked = files;
      take ? asked->accept() : asked->reject();
    } else if (take) {
      PressOk(dialog.toLatin1().constData());
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    DeleteClosed();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), from, kw::test::kCalculationBound);
    QVERIFY(form_->isActiveWindow());
    QVERIFY(boxes_.empty());
    if (take && dialog == QLatin1String("ListReadDialog")) {
      QCOMPARE(kw::MemoLines(Control<QPlainTextEdit>("Memo1")), std::vector<std::string>{"4.7k"});
    }
    if (take && dialog == QLatin1String("ListSaveDialog")) QVERIFY(QFile::exists(file));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  KeyboardAccessTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "keyboard_access_test.moc"
