// The resistor list keeps the user's work: 計算's rewrite and クリア are steps of the list's undo,
// and the list is read from and saved to text files (menu items, keys and a dropped file).
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "combined/list/ui/list_files.h"
#include "tests/support/form_test.h"

using kw::combined::ListFiles;

class ListBoxTest : public kw::test::FormTest {
  Q_OBJECT

  QTemporaryDir folder_;

  QPlainTextEdit* Memo() const { return Control<QPlainTextEdit>("Memo1"); }
  ListFiles* Files() const { return Control<ListFiles>("ListFiles"); }
  QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

  // Types the lines into the list as a user does, after what the list held.
  void Type(const QString& text) {
    Memo()->setFocus();
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(Memo(), Qt::Key_Return);
      Memo()->insertPlainText(lines[i]);
    }
  }

  QFileDialog* ShownFileDialog() const {
    for (QFileDialog* dialog : form_->findChildren<QFileDialog*>()) {
      if (dialog->isVisible()) return dialog;
    }
    return nullptr;
  }

  void Undo() { QTest::keyClick(Memo(), Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { QTest::keyClick(Memo(), Qt::Key_Y, Qt::ControlModifier); }

  void Write(const char* name, const QByteArray& bytes) const {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
  }

  QString LastBox() const {
    return boxes_.empty() ? QString() : QString::fromStdString(boxes_.back().message);
  }

 private slots:
  void initTestCase() { QVERIFY(folder_.isValid()); }
  void init() { QVERIFY(OpenForm()); }
  void cleanup() { CloseForm(); }

  void calculateRewritesTheListAsOneUndoStep() {
    Type(QStringLiteral("1,000\n2,200\n4k7"));
    QVERIFY(kw::test::Calculate(*form_));
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("1\n2\n200\n4.7k"));
    Undo();
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("1,000\n2,200\n4k7"));
    Redo();
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("1\n2\n200\n4.7k"));

    // A refused list is rewritten as far as the reading went, one step as well.
    Memo()->clear();
    Type(QStringLiteral("１０ｋΩ\n1R5"));
    QVERIFY(kw::test::Calculate(*form_));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("10k\n1R5"));
    Undo();
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("１０ｋΩ\n1R5"));
  }

  void clearIsOneUndoStep() {
    Type(QStringLiteral("10\n22k"));
    QTest::mouseClick(Control<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(Memo()->toPlainText(), QString());
    QVERIFY(Memo()->hasFocus() || !form_->isActiveWindow());
    Undo();
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("10\n22k"));
    Redo();
    QCOMPARE(Memo()->toPlainText(), QString());
  }

  // What is saved reads back as it stood, UTF-8 with a line feed after every line; a read
  // replaces the list as one undo step.
  void savesAndReadsBackTheList() {
    const QString list = QStringLiteral("10k\n１０ｋΩ\n\n4.7k, 2.2k");
    Memo()->setPlainText(list);
    Files()->SaveTo(Path("saved.txt"));
    QFile saved(Path("saved.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), (list + u'\n').toUtf8());
    Memo()->setPlainText(QStringLiteral("99"));
    Files()->ReadFrom(Path("saved.txt"));
    QCOMPARE(Memo()->toPlainText(), list);
    Undo();
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("99"));
    Redo();
    QCOMPARE(Memo()->toPlainText(), list);
    QVERIFY(boxes_.empty());
  }

  void readsShiftJisWithCrLf() {
    Write("sjis.txt", QByteArray("\x82\x50\x82\x4F\x82\x8B\x83\xB6\r\n4k7\r\n"));
    Files()->ReadFrom(Path("sjis.txt"));
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("１０ｋΩ\n4k7"));
    QVERIFY(boxes_.empty());
  }

  // A file that is no list shows a box naming it, and the list keeps what it had.
  void filesThatAreNoListAreRefusedByName() {
    Write("picture.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
    Write("large.txt", QByteArray(2 << 20, '1'));
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("a folder")));
    const std::pair<const char*, const char*> cases[] = {
        {"missing.txt", "ファイルを読み込めません"},
        {"a folder", "ファイルを読み込めません"},
        {"picture.png", "テキストファイルではありません"},
        {"large.txt", "ファイルが大きすぎます（1 MB まで）"},
    };
    Memo()->setPlainText(QStringLiteral("10\n22"));
    for (const auto& [name, message] : cases) {
      Files()->ReadFrom(Path(name));
      QCOMPARE(LastBox(), QString::fromUtf8(message) + QStringLiteral("\n\n") +
                              QDir::toNativeSeparators(Path(name)));
      QCOMPARE(kw::test::BoxOffset(boxes_.back(), *form_), QPoint(120, 56));
      QCOMPARE(Memo()->toPlainText(), QStringLiteral("10\n22"));
    }
    const QString nowhere = Path("no such folder/list.txt");
    Files()->SaveTo(nowhere);
    QCOMPARE(LastBox(),
             QStringLiteral("ファイルに保存できません\n\n") + QDir::toNativeSeparators(nowhere));
    QVERIFY(!QFile::exists(nowhere));
  }

  // A text file dropped on the list is read, not its name inserted.
  void readsADroppedFile() {
    Write("dropped.txt", QByteArray("10\n22k\n"));
    Memo()->setPlainText(QStringLiteral("99"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Path("dropped.txt"))});
    QWidget* viewport = Memo()->viewport();
    const QPoint at = viewport->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    QCoreApplication::processEvents();  // the read waits for the drop to end
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("10\n22k"));
    Undo();
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("99"));
  }

  // The list's menu holds the items after "E系列を入力..." (the divider search follows them);
  // Ctrl+O on either combined page opens the dialog whose file is read into the list, Ctrl+S the
  // dialog that saves it.
  void bothPagesReachTheFilesByKey() {
    const QList<QAction*> items = Memo()->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[1]->text(), QStringLiteral("ファイルから読み込む..."));
    QCOMPARE(items[2]->text(), QStringLiteral("ファイルに保存..."));
    Write("keyed.txt", QByteArray("47\n"));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    const std::pair<const char*, const char*> pages[] = {{"TabSheet1", "Memo1"},
                                                         {"TabSheet4", "StringGrid2"}};
    for (const auto& [page, focused] : pages) {
      ShowPage(page);
      Find<QWidget>(focused)->setFocus();
      Memo()->setPlainText(QStringLiteral("99"));
      QTest::keyClick(Find<QWidget>(focused), Qt::Key_O, Qt::ControlModifier);
      QFileDialog* dialog = ShownFileDialog();
      QVERIFY2(dialog, page);
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
      dialog->selectFile(Path("keyed.txt"));
      static_cast<QDialog*>(dialog)->accept();  // as its open button does
      QCOMPARE(Memo()->toPlainText(), QStringLiteral("47"));

      QTest::keyClick(Find<QWidget>(focused), Qt::Key_S, Qt::ControlModifier);
      dialog = ShownFileDialog();
      QVERIFY2(dialog, page);
      QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
      dialog->reject();
    }
    QVERIFY(boxes_.empty());
  }
};

QTEST_MAIN(ListBoxTest)
#include "list_box_test.moc"
