#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QString>

#include "combined/list/list_file.h"
#include "combined/table/ui/table_job.h"

namespace kw::combined {

// The resistor list kept in text files: the file dialogs of "ファイルから読み込む..." and
// "ファイルに保存...", and a file dropped on the list. A read replaces the list as one step of
// its undo; a file that cannot be read or written shows a box naming it and leaves the list
// and the file as they were. Nothing is read or written but what the user chooses. Files are
// read away from the event thread, so that one that never answers cannot hold the window.
class ListFiles : public QObject {
  Q_OBJECT

 public:
  ListFiles(QWidget* page, QPlainTextEdit* list);

  // The file dialog, then ReadFrom or SaveTo with the chosen file.
  void AskRead();
  void AskSave();

  // Starts reading the file; the list or a box shows the outcome later.
  void ReadFrom(const QString& path);
  bool Reading() const { return readJob_.Running(); }
  void SaveTo(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Remember(const QString& path);
  void ShowRead(const ListFileLines& read, const QString& path);

  QWidget* page_;
  QPlainTextEdit* list_;
  QString folder_;  // where the last file was, for the next dialog
  BackgroundJob<ListFileLines> readJob_;
};

}  // namespace kw::combined
