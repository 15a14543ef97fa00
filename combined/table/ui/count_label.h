#pragma once

#include <QLabel>
#include <QSize>
#include <cstddef>

namespace kw::combined {

// A row count under a result grid: right-aligned and as wide as its text, its right edge kept
// where it was designed relative to the page's right edge, and its bottom edge relative to the
// page's bottom when it is anchored there.
class CountLabel : public QLabel {
 public:
  CountLabel(QWidget* page, const char* name, QRect designed, QSize designedPage,
             bool anchoredBottom);

  void SetCount(std::size_t count);
  std::size_t Count() const { return count_; }
  // A new top edge (for a label that follows a grid rather than the page's bottom).
  void SetTop(int top);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  int rightMargin_;
  int bottomMargin_;
  bool anchoredBottom_;
  int top_;
  std::size_t count_ = 0;
};

}  // namespace kw::combined
