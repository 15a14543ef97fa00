#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QTimer;

namespace kw {

// A copy of many rows made in slices between events, so that the window stays alive, and put
// on the clipboard whole at the end. The first slice that fails ends the copy: its error goes
// on to the caller once, nothing more is made and the clipboard keeps what it had.
class SlicedCopy : public QObject {
  Q_OBJECT

 public:
  // The text of the rows first..last.
  using SliceText = std::function<std::string(int first, int last)>;

  static constexpr int kSliceRows = 20000;

  explicit SlicedCopy(QObject* parent);

  // Ends any copy under way and copies the rows first..last: the first slice now (an error in
  // it is thrown from here), each further slice from the event loop inside the handler guard.
  void Start(int first, int last, SliceText sliceText);
  // Ends the copy under way, if any, and lets its text go.
  void Stop();

 signals:
  // The text is on the clipboard.
  void copied();

 private:
  void CopyNextSlice();

  QTimer* timer_;
  SliceText sliceText_;
  int next_ = 0;
  int last_ = 0;
  QString text_;
};

}  // namespace kw
