#pragma once

#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace kw {

// A page control whose tabs wrap onto further rows when one row cannot hold them, so that
// every tab stays visible however narrow the window is. The pages take the control's area
// under the tab rows, less a 4-pixel border on the other three sides. Screen readers see it
// as a page tab list (page_tabs_accessible.h).
class PageControl : public QWidget {
  Q_OBJECT

 public:
  explicit PageControl(QWidget* parent);

  void addTab(QWidget* page, const QString& text);
  int count() const { return static_cast<int>(texts_.size()); }
  QString tabText(int index) const { return texts_[static_cast<std::size_t>(index)]; }
  int currentIndex() const { return pages_->currentIndex(); }
  void setCurrentIndex(int index);
  void setCurrentWidget(QWidget* page) { setCurrentIndex(pages_->indexOf(page)); }
  QWidget* currentWidget() const { return pages_->currentWidget(); }
  QWidget* widget(int index) const { return pages_->widget(index); }
  int indexOf(QWidget* page) const { return pages_->indexOf(page); }
  // Where each tab stands, in the control's coordinates.
  QRect tabRect(int index) const;
  int rowCount() const;

  QSize minimumSizeHint() const override;

  static constexpr int kBorder = 4;
  static constexpr int kRowHeight = 19;

 signals:
  void currentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  int TabWidth(int index) const;
  // Lays the tabs out in rows of `width` pixels, from the top.
  std::vector<QRect> LayOut(int width) const;
  void Arrange();

  std::vector<QString> texts_;
  std::vector<QRect> tabs_;
  QStackedWidget* pages_;
};

}  // namespace kw
