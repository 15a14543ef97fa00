/*
 * Shows a captioned panel with a thin bar while tables are built. Follow takes a share of a
 * progress object and starts a timer, whose ticks read the counters that the building thread
 * advances; Finish stops the timer and lets the progress go.
 */
#include "combined/ui/busy_panel.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/qt/controls.h"

namespace kw::combined {

namespace {

// Often enough that the bar moves several times a second while a large table is built.
constexpr int kPollMilliseconds = 100;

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

void BusyPanel::ShowProgress() {
  const std::uint64_t total = progress_ ? progress_->Total() : 0;
  // The builder may advance between the two reads, so the count is capped at the total read first.
  // With 300 of 1200 units done the bar stands at 250 of its 1000 steps.
  const std::uint64_t done = progress_ ? std::min(progress_->Done(), total) : 0;
  bar_->setValue(total == 0 ? 0 : static_cast<int>(done * kSteps / total));
}

}  // namespace kw::combined
