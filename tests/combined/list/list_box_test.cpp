// The resistor list keeps the user's work: 計算's rewrite and クリア are steps of the list's undo,
// and the list is read from and saved to text files (menu items, keys and a dropped file).
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "combined/list/ui/list_files.h"
#include "tests/support/form_test.h"
#include "tests/support/small_disk.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

  // Reads the file into the list as the menu item does, and waits until the read is done.
  bool Read(const QString& path) {
    Files()->ReadFrom(path);
    return QTest::qWaitFor([this] { return !Files()->Reading(); }, kw::test::kCalculationBound);
  }
  bool Read(const char* name) { return Read(Path(name)); }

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
    QVERIFY(Read("saved.txt"));
    QCOMPARE(Memo()->toPlainText(), list);
    Undo();
    QCOMPARE(Memo()->toPlainText(), QStringLiteral("99"));
    Redo();
    QCOMPARE(Memo()->toPlainText(), list);
    QVERIFY(boxes_.empty());
  }

  void readsTheTextFilesUsersHave_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("list");
    QTest::newRow("Shift-JIS with CR LF")
        << QByteArray("\x82\x50\x82\x4F\x82\x8B\x83\xB6\r\n4k7\r\n")
        << QStringLiteral("１０ｋΩ\n4k7");
    QTest::newRow("Notepad's Unicode (UTF-16 LE with its mark)")
        << QByteArray("\xFF\xFE\x31\0\x30\0\x6B\0\x26\x21\r\0\n\0\x32\0", 16)
        << QStringLiteral("10k\u2126\n2");
    QTest::newRow("UTF-16 BE with its mark")
        << QByteArray("\xFE\xFF\0\x31\0\x30\0\x6B\x03\xA9", 10) << QStringLiteral("10kΩ");
  }
  void readsTheTextFilesUsersHave() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, list);
    Write("list.txt", bytes);
    QVERIFY(Read("list.txt"));
    QCOMPARE(Memo()->toPlainText(), list);
    QVERIFY(boxes_.empty());
    // The ohm sign reads as "Ω" does.
    QVERIFY(kw::test::Calculate(*form_));
    QVERIFY(boxes_.empty());
  }

  // A file that is no list shows a box naming it, and the list keeps what it had. Only a
  // regular file is read; a FIFO without a writer would otherwise hold the read for good.
  void filesThatAreNoListAreRefusedByName() {
    Write("picture.png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
    Write("large.txt", QByteArray(2 << 20, '1'));
    Write("empty.txt", QByteArray());
    Write("mark.txt", QByteArray("\xEF\xBB\xBF"));
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("a folder")));
    const std::pair<const char*, const char*> cases[] = {
        {"missing.txt", "ファイルを読み込めません\nファイルまたはフォルダが見つかりません"},
        {"a folder", "ファイルを読み込めません\n通常のファイルではありません"},
        {"picture.png", "テキストファイルではありません"},
        {"large.txt", "ファイルが大きすぎます（1 MB まで）"},
        {"empty.txt", "リストが空です"},
        {"mark.txt", "リストが空です"},
#ifndef _WIN32
        {"fifo", "ファイルを読み込めません\n通常のファイルではありません"},
#endif
    };
#ifndef _WIN32
    QCOMPARE(mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
#endif
    Memo()->setPlainText(QStringLiteral("10\n22"));
    for (const auto& [name, message] : cases) {
      boxes_.clear();
      QVERIFY2(Read(name), name);
      QCOMPARE(LastBox(), QString::fromUtf8(message) + QStringLiteral("\n\n") +
                              QDir::toNativeSeparators(Path(name)));
      QCOMPARE(kw::test::BoxOffset(boxes_.back(), *form_), QPoint(120, 56));
      QCOMPARE(Memo()->toPlainText(), QStringLiteral("10\n22"));
    }
  }

  // A save that fails says why and leaves what was there as it was: a missing folder, a FIFO
  // or another special file, which is no file to replace.
  void savesThatCannotBeMadeSayWhy() {
    Memo()->setPlainText(QStringLiteral("10\n22"));
    const QString nowhere = Path("no such folder/list.txt");
    Files()->SaveTo(nowhere);
    QCOMPARE(
        LastBox(),
        QStringLiteral("ファイルに保存できません\nファイルまたはフォルダが見つかりません\n\n") +
            QDir::toNativeSeparators(nowhere));
    QVERIFY(!QFile::exists(nowhere));
#ifndef _WIN32
    const QString fifo = Path("fifo to save onto");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& special : {fifo, QStringLiteral("/dev/null")}) {
      Files()->SaveTo(special);
      QCOMPARE(
          LastBox(),
          QStringLiteral("ファイルに保存できません\n通常のファイルではありません\n\n") + special);
    }
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
#endif
  }

  // On a full disk the save says so, and the file saved before is whole; the written part
  // goes. The disk is a small file system of the test's own, where it may make one.
  void aSaveOntoAFullDiskKeepsTheOldFile() {
    const kw::test::SmallDisk disk(folder_.filePath(QStringLiteral("disk")), 64 * 1024);
    if (!disk.Mounted()) QSKIP("no file system can be mounted here (as root on Linux only)");
    const QString old = disk.Path(QStringLiteral("old.txt"));
    Memo()->setPlainText(QStringLiteral("10\n22k"));
    Files()->SaveTo(old);
    QVERIFY(boxes_.empty());
    disk.Fill();
    // A short list, which the toolkit keeps in its buffer until the file is closed.
    Memo()->setPlainText(QStringLiteral("4.7k\n100"));
    Files()->SaveTo(old);
    QCOMPARE(LastBox(),
             QStringLiteral("ファイルに保存できません\nディスクの空き容量が足りません\n\n") + old);
    QFile saved(old);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("10\n22k\n"));
    QCOMPARE(QDir(disk.Path({})).entryList(QDir::Files), (QStringList{"filler", "old.txt"}));
  }

  // The dialogs tell a file's type from its name alone: a file is never read to show it.
  void theDialogsReadNoFileToShowIt() {
    Write("picture", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
    for (const int key : {Qt::Key_O, Qt::Key_S}) {
      Memo()->setFocus();
      QTest::keyClick(Memo(), static_cast<Qt::Key>(key), Qt::ControlModifier);
      QFileDialog* dialog = ShownFileDialog();
      QVERIFY(dialog);
      dialog->setDirectory(folder_.path());
      auto* files = dialog->findChild<QFileSystemModel*>();
      QVERIFY(files);
      const QModelIndex picture = files->index(Path("picture"), 0);
      QTRY_VERIFY_WITH_TIMEOUT(!files->type(picture).isEmpty(), kw::test::kCalculationBound);
      QVERIFY2(!files->type(picture).contains(QStringLiteral("PNG")),
               qPrintable(files->type(picture)));
      dialog->reject();
    }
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
    QTRY_COMPARE_WITH_TIMEOUT(Memo()->toPlainText(), QStringLiteral("10\n22k"),
                              kw::test::kCalculationBound);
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
    QVERIFY(ActivateForm());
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
      QTRY_COMPARE_WITH_TIMEOUT(Memo()->toPlainText(), QStringLiteral("47"),
                                kw::test::kCalculationBound);

      // The offscreen platform gives the window the activation back only when asked to.
      QVERIFY(ActivateForm());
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
