#pragma once

#include <QObject>
#include <QPlainTextEdit>
#include <QString>

namespace kw::combined {

// The resistor list kept in text files: the file dialogs of "ファイルから読み込む..." and
// "ファイルに保存...", and a file dropped on the list. A read replaces the list as one step of
// its undo; a file that cannot be read or written shows a box naming it and leaves the list
// as it was. Nothing is read or written but what the user chooses.
class ListFiles : public QObject {
  Q_OBJECT

 public:
  ListFiles(QWidget* page, QPlainTextEdit* list);

  // The file dialog, then ReadFrom or SaveTo with the chosen file.
  void AskRead();
  void AskSave();

  void ReadFrom(const QString& path);
  void SaveTo(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Remember(const QString& path);

  QWidget* page_;
  QPlainTextEdit* list_;
  QString folder_;  // where the last file was, for the next dialog
};

}  // namespace kw::combined
