#include "platform/qt/sliced_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/qt/guard.h"
#include "platform/qt/qt_conversions.h"

namespace kw {

SlicedCopy::SlicedCopy(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
  // Each slice asks for the next one only once it is made, so a failed slice is the last.
  timer_->setSingleShot(true);
  timer_->setInterval(0);
  connect(timer_, &QTimer::timeout, this, [this] { RunHandler([this] { CopyNextSlice(); }); });
}

void SlicedCopy::Start(int first, int last, SliceText sliceText) {
  Stop();
  sliceText_ = std::move(sliceText);
  next_ = first;
  last_ = last;
  CopyNextSlice();
}

void SlicedCopy::Stop() {
  timer_->stop();
  sliceText_ = nullptr;
  text_ = QString();
}

// Each slice is turned into the clipboard's own UTF-16 text as it is made, so that handing the
// text over at the end is not one long step.
void SlicedCopy::CopyNextSlice() {
  const int sliceLast = std::min(last_, next_ + kSliceRows - 1);
  try {
    text_ += Text(sliceText_(next_, sliceLast));
  } catch (...) {
    Stop();
    throw;
  }
  next_ = sliceLast + 1;
  if (next_ <= last_) {
    timer_->start();
    return;
  }
  sliceText_ = nullptr;
  // The clipboard shares the text; nothing of it is kept here.
  QApplication::clipboard()->setText(std::exchange(text_, QString()));
  emit copied();
}

}  // namespace kw
