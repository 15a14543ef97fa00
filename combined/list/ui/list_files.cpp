/*
 * Moves the resistor list between the editor and text files. A file picked in the read dialog or
 * dropped on the list goes through ReadFrom, whose background job hands its lines to ShowRead,
 * while saving writes the editor's lines directly within SaveTo. Both dialogs start in one shared
 * folder, which moves with each file chosen in them. Slots and event handlers do their work inside
 * RunHandler, and problems with a file end in the same error box.
 */
#include "combined/list/ui/list_files.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <exception>
#include <memory>

#include "combined/box_places.h"
#include "platform/qt/guard.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/message_box.h"
#include "platform/qt/name_only_file_icons.h"
#include "platform/qt/open_once.h"
#include "platform/qt/text_box.h"
#include "platform/qt/undoable_edit.h"
#include "platform/qt/whole_file_save.h"

namespace kw::combined {

namespace {

const char* const kFileTypes = "テキストファイル (*.txt);;すべてのファイル (*)";

// The first local file among what is dragged, or nothing.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

// Each file dialog opens once.
constexpr const char* kReadDialog = "ListReadDialog";
constexpr const char* kSaveDialog = "ListSaveDialog";

void ShowProblem(const QWidget* page, ListFileProblem problem, FileFailure reason,
                 const QString& path) {
  const std::string file = QDir::toNativeSeparators(path).toStdString();
  ShowErrorBoxAt(page, ErrorBoxAt(kListBoxPlace, ListFileMessage(problem, reason, file)));
}

}  // namespace

// The page becomes the Qt parent and so deletes this object; the list is merely pointed to.
ListFiles::ListFiles(QWidget* page, QPlainTextEdit* list)
    : QObject(page), page_(page), list_(list), folder_(QDir::homePath()) {
  setObjectName(QStringLiteral("ListFiles"));
  // A scroll area such as QPlainTextEdit gets its drag and drop events at the viewport, so a
  // filter on the list itself would miss them.
  list_->viewport()->installEventFilter(this);
}

void ListFiles::AskRead() {
  if (RaiseOpenWindow(page_, kReadDialog)) return;
  auto* dialog = new QFileDialog(page_, QStringLiteral("ファイルから読み込む"), folder_,
                                 QString::fromUtf8(kFileTypes));
  dialog->setObjectName(QString::fromLatin1(kReadDialog));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setIconProvider(FileDialogIcons());
  connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
    // The folder is kept before the read starts, so it moves even if the file turns out to be
    // unreadable.
    Remember(path);
    RunHandler([&] { ReadFrom(path); });
  });
  // The dialog finishes both when accepted and when cancelled, so either way it is freed; open()
  // returns at once, which rules out a dialog on the stack.
  connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
  dialog->open();
}

void ListFiles::AskSave() {
  if (RaiseOpenWindow(page_, kSaveDialog)) return;
  auto* dialog = new QFileDialog(page_, QStringLiteral("ファイルに保存"), folder_,
                                 QString::fromUtf8(kFileTypes));
  dialog->setObjectName(QString::fromLatin1(kSaveDialog));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an ending gets one: "list" is saved as "list.txt".
  dialog->setDefaultSuffix(QStringLiteral("txt"));
  dialog->setIconProvider(FileDialogIcons());
  dialog->selectFile(QStringLiteral("抵抗値.txt"));
  connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
    Remember(path);
    RunHandler([&] { SaveTo(path); });
  });
  connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
  dialog->open();
}

void ListFiles::ReadFrom(const QString& path) {
  // The work captures its own copy of the path and nothing of this object, because it runs away
  // from the event thread. An exception from it arrives as a pointer and is thrown again inside
  // RunHandler.
  readJob_.Start(
      [file = path.toStdString()](TableProgress&) { return ReadListFileAt(file); },
      [this, path](const std::shared_ptr<const ListFileLines>& read) {
        RunHandler([&] { ShowRead(*read, path); });
      },
      [](const std::exception_ptr& error) { RunHandler([&] { std::rethrow_exception(error); }); });
}

void ListFiles::ShowRead(const ListFileLines& read, const QString& path) {
  if (read.problem != ListFileProblem::None) {
    ShowProblem(page_, read.problem, read.reason, path);
    // Returning here leaves the list and its undo history untouched.
    return;
  }
  QStringList lines;
  for (const std::string& line : read.lines) lines.push_back(QString::fromStdString(line));
  // Long lines are broken as a paste breaks them, so that the list stays quick to edit.
  const QString text = BreakLongLines(lines.join(u'\n'), TextBox::kLongestLine);
  // Reading a file that matches the list adds no undo step. The comparison needs the broken lines,
  // as those are what the editor would hold.
  if (text != list_->toPlainText()) ReplaceUndoably(list_, text);
}

void ListFiles::SaveTo(const QString& path) {
  const FileFailure failure = SaveWholeFile(path, ListFileBytes(MemoLines(list_)));
  if (failure != FileFailure::None) ShowProblem(page_, ListFileProblem::Unwritable, failure, path);
}

void ListFiles::Remember(const QString& path) {
  // For "/home/a/list.txt" this keeps "/home/a".
  folder_ = QFileInfo(path).absolutePath();
}

// A local file dragged over the list is taken as a file to read, not as its name to insert;
// what the read shows comes once the drop has ended, so that a box does not hold up the drag.
bool ListFiles::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // Dragged text or a web link goes on to the base filter, which lets the editor handle it as
      // usual.
      if (DraggedFile(drag->mimeData()).isEmpty()) break;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DraggedFile(drop->mimeData());
      if (path.isEmpty()) break;
      drop->acceptProposedAction();
      RunHandler([&] { ReadFrom(path); });
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kw::combined
