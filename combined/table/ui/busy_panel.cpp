#include "combined/table/ui/busy_panel.h"

#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/controls.h"

namespace kw::combined {

namespace {

// Often enough that the bar moves several times a second while a large table is built.
constexpr int kPollMilliseconds = 100;
constexpr int kCaptionIndent = 10;
constexpr QRect kStopButton{80, 6, 42, 22};

}  // namespace

BusyPanel::BusyPanel(QWidget* page)
    : QLabel(Text("処理中です"), page), bar_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("Panel1"));
  setGeometry(32, 56, 129, 41);
  setAlignment(Qt::AlignCenter);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAutoFillBackground(true);
  // Under the caption, inside the frame.
  bar_->setObjectName(QStringLiteral("Panel1Progress"));
  bar_->setGeometry(8, 32, 113, 4);
  bar_->setRange(0, kSteps);
  bar_->setTextVisible(false);
  poll_.setInterval(kPollMilliseconds);
  connect(&poll_, &QTimer::timeout, this, [this] { ShowProgress(); });
  hide();
}

void BusyPanel::Follow(std::shared_ptr<const TableProgress> progress) {
  progress_ = std::move(progress);
  ShowProgress();
  show();
  poll_.start();
}

void BusyPanel::Finish() {
  poll_.stop();
  progress_.reset();
  hide();
}

// The caption moves aside for the button, inside the designed frame.
void BusyPanel::OfferStop(std::function<void()> stop) {
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setIndent(kCaptionIndent);
  stop_ = new QPushButton(Text("中止"), this);
  stop_->setObjectName(QStringLiteral("StopButton"));
  stop_->setGeometry(kStopButton);
  stop_->setFocusPolicy(Qt::TabFocus);
  // A screen reader tells how to stop with the panel and with its button.
  setAccessibleDescription(Text("中止ボタンかEscキーで中止します"));
  stop_->setAccessibleDescription(Text("Escキーでも中止します"));
  // Escape wherever the focus is in the window while the panel shows; at once, where the
  // button's own shortcut would click it a moment later.
  auto* escape = new QAction(stop_);
  escape->setShortcut(QKeySequence(Qt::Key_Escape));
  escape->setShortcutContext(Qt::WindowShortcut);
  stop_->addAction(escape);
  connect(escape, &QAction::triggered, this, stop);
  connect(stop_, &QPushButton::clicked, this, std::move(stop));
}

void BusyPanel::ShowProgress() {
  const std::uint64_t total = progress_ ? progress_->Total() : 0;
  const std::uint64_t done = progress_ ? std::min(progress_->Done(), total) : 0;
  bar_->setValue(total == 0 ? 0 : static_cast<int>(done * kSteps / total));
}

}  // namespace kw::combined
