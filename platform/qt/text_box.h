#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace kw {

// A multi-line text box that stays responsive whatever is pasted into it. Laying a line out
// again on every key costs time in proportion to its length (seconds for a wrapped line of a
// megabyte), so, as text editors do: a line longer than kLongestLine characters that is pasted
// or dropped in is broken into lines of at most that length, after a list separator (",",
// "，", "、", a space or a tab) where one is near the end of the piece, so that every value of
// a list stays whole; and a box that wraps its lines stops wrapping while one of them is longer
// than kLongestWrappedLine. Ordinary texts look as designed.
class TextBox : public QPlainTextEdit {
 public:
  static constexpr qsizetype kLongestLine = 4096;
  static constexpr qsizetype kLongestWrappedLine = 1024;

  explicit TextBox(QWidget* parent = nullptr);

 protected:
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void FollowLineLengths();

  LineWrapMode designedWrap_ = WidgetWidth;
  bool wrapSwitchedOff_ = false;
};

// The text with every line longer than `longest` characters broken as TextBox breaks it.
QString BreakLongLines(const QString& text, qsizetype longest);

}  // namespace kw
