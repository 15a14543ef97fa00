#include "platform/qt/page_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

#include "platform/qt/page_tabs_accessible.h"

namespace kw {

namespace {

constexpr int kRowIndent = 2;  // the first tab of a row stands this far in
// The least that stays useful: a few tabs side by side and some of the page under them.
constexpr int kLeastWidth = 180;
constexpr int kLeastPageHeight = 100;

}  // namespace

PageControl::PageControl(QWidget* parent) : QWidget(parent), pages_(new QStackedWidget(this)) {
  setFocusPolicy(Qt::TabFocus);
  InstallPageTabsAccessible();
  connect(pages_, &QStackedWidget::currentChanged, this, [this](int index) {
    update();
    NotifyPageChanged(this, index);
    emit currentChanged(index);
  });
  auto step = [this](int by) {
    if (count() > 0) setCurrentIndex((currentIndex() + by + count()) % count());
  };
  const std::pair<QKeySequence, int> steps[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
  for (const auto& [keys, by] : steps) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [step, by = by] { step(by); });
  }
}

void PageControl::addTab(QWidget* page, const QString& text) {
  texts_.push_back(text);
  pages_->addWidget(page);
  Arrange();
}

void PageControl::setCurrentIndex(int index) {
  if (index >= 0 && index < count()) pages_->setCurrentIndex(index);
}

QRect PageControl::tabRect(int index) const {
  return tabs_[static_cast<std::size_t>(index)];
}

int PageControl::rowCount() const {
  return tabs_.empty() ? 1 : tabs_.back().bottom() / kRowHeight + 1;
}

// As wide as the style draws the tab with its caption, so that no caption is cut.
int PageControl::TabWidth(int index) const {
  QStyleOptionTab tab;
  tab.initFrom(this);
  tab.text = tabText(index);
  tab.shape = QTabBar::RoundedNorth;
  // The style elides a caption that leaves it less than its own padding on both sides.
  const int padding = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, this);
  const QSize text(fontMetrics().horizontalAdvance(tab.text) + padding, kRowHeight);
  return style()->sizeFromContents(QStyle::CT_TabBarTab, &tab, text, this).width();
}

std::vector<QRect> PageControl::LayOut(int width) const {
  std::vector<QRect> rects;
  int x = kRowIndent, row = 0;
  for (int i = 0; i < count(); ++i) {
    const int tab = TabWidth(i);
    if (x > kRowIndent && x + tab > width - kRowIndent) {
      x = kRowIndent;
      ++row;
    }
    rects.emplace_back(x, row * kRowHeight, tab, kRowHeight);
    x += tab;
  }
  return rects;
}

// The pages stand under the last row of tabs.
void PageControl::Arrange() {
  tabs_ = LayOut(width());
  const int top = rowCount() * kRowHeight + kBorder;
  pages_->setGeometry(kBorder, top, std::max(0, width() - 2 * kBorder),
                      std::max(0, height() - top - kBorder));
  update();
}

QSize PageControl::minimumSizeHint() const {
  int width = kLeastWidth;
  for (int i = 0; i < count(); ++i) width = std::max(width, TabWidth(i) + 2 * kRowIndent);
  const std::vector<QRect> rects = LayOut(width);
  const int rows = rects.empty() ? 1 : rects.back().bottom() / kRowHeight + 1;
  return {width, rows * kRowHeight + 2 * kBorder + kLeastPageHeight};
}

void PageControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void PageControl::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = QRect(0, rowCount() * kRowHeight, width(), height() - rowCount() * kRowHeight);
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab tab;
    tab.initFrom(this);
    tab.rect = tabRect(i);
    tab.text = tabText(i);
    tab.shape = QTabBar::RoundedNorth;
    tab.position = QStyleOptionTab::Middle;
    if (i == currentIndex()) {
      tab.state |= QStyle::State_Selected;
      if (hasFocus()) tab.state |= QStyle::State_HasFocus;
    } else {
      tab.state &= ~QStyle::State_HasFocus;
    }
    painter.drawControl(QStyle::CE_TabBarTab, tab);
  }
}

void PageControl::mousePressEvent(QMouseEvent* event) {
  for (int i = 0; i < count(); ++i) {
    if (tabRect(i).contains(event->position().toPoint())) {
      setCurrentIndex(i);
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void PageControl::keyPressEvent(QKeyEvent* event) {
  // Only the tab row's own keys: arrows that a page's control leaves unused stay with it.
  if (hasFocus() && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
    setCurrentIndex(currentIndex() + (event->key() == Qt::Key_Left ? -1 : 1));
    return;
  }
  QWidget::keyPressEvent(event);
}

// The toolkit reports the focus on the tab row itself once this returns; the current tab is
// reported after it, so that a screen reader names the tab.
void PageControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  QMetaObject::invokeMethod(
      this, [this] { NotifyTabFocused(this); }, Qt::QueuedConnection);
}

}  // namespace kw
