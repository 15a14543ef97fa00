#include "combined/list/ui/list_files.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <QStringList>
#include <string_view>

#include "combined/box_places.h"
#include "combined/list/list_file.h"
#include "platform/qt/guard.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/message_box.h"
#include "platform/qt/open_once.h"
#include "platform/qt/text_box.h"
#include "platform/qt/undoable_edit.h"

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

void ShowProblem(const QWidget* page, ListFileProblem problem, const QString& path) {
  const std::string file = QDir::toNativeSeparators(path).toStdString();
  ShowErrorBoxAt(page, ErrorBoxAt(kListBoxPlace, ListFileMessage(problem, file)));
}

}  // namespace

ListFiles::ListFiles(QWidget* page, QPlainTextEdit* list)
    : QObject(page), page_(page), list_(list), folder_(QDir::homePath()) {
  setObjectName(QStringLiteral("ListFiles"));
  list_->viewport()->installEventFilter(this);
}

void ListFiles::AskRead() {
  if (RaiseOpenWindow(page_, kReadDialog)) return;
  auto* dialog = new QFileDialog(page_, QStringLiteral("ファイルから読み込む"), folder_,
                                 QString::fromUtf8(kFileTypes));
  dialog->setObjectName(QString::fromLatin1(kReadDialog));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
    Remember(path);
    RunHandler([&] { ReadFrom(path); });
  });
  connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
  dialog->open();
}

void ListFiles::AskSave() {
  if (RaiseOpenWindow(page_, kSaveDialog)) return;
  auto* dialog = new QFileDialog(page_, QStringLiteral("ファイルに保存"), folder_,
                                 QString::fromUtf8(kFileTypes));
  dialog->setObjectName(QString::fromLatin1(kSaveDialog));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("txt"));
  dialog->selectFile(QStringLiteral("抵抗値.txt"));
  connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
    Remember(path);
    RunHandler([&] { SaveTo(path); });
  });
  connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
  dialog->open();
}

// At most one byte beyond the largest list is read, so that a larger file (or an endless one)
// is known to be too large without reading it whole.
void ListFiles::ReadFrom(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowProblem(page_, ListFileProblem::Unreadable, path);
    return;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kLargestListFile) + 1);
  if (file.error() != QFileDevice::NoError) {
    ShowProblem(page_, ListFileProblem::Unreadable, path);
    return;
  }
  const ListFileLines read =
      ReadListFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (read.problem != ListFileProblem::None) {
    ShowProblem(page_, read.problem, path);
    return;
  }
  QStringList lines;
  for (const std::string& line : read.lines) lines.push_back(QString::fromStdString(line));
  // Long lines are broken as a paste breaks them, so that the list stays quick to edit.
  const QString text = BreakLongLines(lines.join(u'\n'), TextBox::kLongestLine);
  if (text != list_->toPlainText()) ReplaceUndoably(list_, text);
}

// The file is replaced only once the whole list is written, so a failed save loses nothing.
void ListFiles::SaveTo(const QString& path) {
  const std::string bytes = ListFileBytes(MemoLines(list_));
  QSaveFile file(path);
  const bool saved = file.open(QIODevice::WriteOnly) &&
                     file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                         static_cast<qint64>(bytes.size()) &&
                     file.commit();
  if (!saved) ShowProblem(page_, ListFileProblem::Unwritable, path);
}

void ListFiles::Remember(const QString& path) {
  folder_ = QFileInfo(path).absolutePath();
}

// A local file dragged over the list is taken as a file to read, not as its name to insert;
// it is read once the drop has ended, so that a box it shows does not hold up the drag.
bool ListFiles::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (DraggedFile(drag->mimeData()).isEmpty()) break;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DraggedFile(drop->mimeData());
      if (path.isEmpty()) break;
      drop->acceptProposedAction();
      QMetaObject::invokeMethod(
          this, [this, path] { RunHandler([&] { ReadFrom(path); }); }, Qt::QueuedConnection);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kw::combined
