/*
 * Carries a divider search from the dialog to the result window. Ask remembers the accepted texts
 * and calls Search, which reads the page afresh, starts a background job and shows the window as
 * searching; ShowResult fills it when the job ends. The settings kept in `settings_` belong to the
 * latest job started, and its rows are headed and measured by them.
 */
#include "combined/divider/ui/divider_search.h"

#include "combined/box_places.h"
#include "combined/divider/divider_rows.h"
#include "combined/list/resistor_list.h"
#include "combined/table/combination_search.h"
#include "platform/qt/guard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/open_once.h"

namespace kw::combined {

DividerSearch::DividerSearch(QWidget* page, std::function<DividerPageInputs()> inputs)
    : QObject(page), page_(page), inputs_(std::move(inputs)) {
  setObjectName(QStringLiteral("DividerSearch"));
  last_.vout = "3.3";
  last_.supply = "5";
  last_.totalMin = "1k";
  last_.totalMax = "1M";
}

void DividerSearch::Ask() {
  if (RaiseOpenWindow(page_, DividerDialog::kName)) return;
  auto* dialog = new DividerDialog(page_, last_);
  connect(dialog, &DividerDialog::chosen, this,
          [this](const DividerTexts& texts, const DividerSettings& settings) {
            // Kept even if the search then fails, so the next dialog offers what was last
            // accepted; a cancelled dialog changes nothing.
            last_ = texts;
            RunHandler([&] { Search(settings); });
          });
  dialog->open();
}

void DividerSearch::Search(const DividerSettings& settings) {
  const DividerPageInputs inputs = inputs_();
  const ListResult list = ReadResistorList(inputs.lines);
  if (list.failure) {
    // An earlier search must not go on, nor its rows stay up, beside a box that refuses the list.
    job_.Cancel();
    if (window_) window_->close();
    ShowErrorBoxAt(page_, ListErrorBox(*list.failure));
    return;
  }
  const double tolerance = ToleranceFraction(inputs.tolerance);
  settings_ = settings;
  // An open window is reused; the QPointer turns null once it is destroyed, and the next search
  // makes a new one.
  if (!window_) {
    window_ = new ResultRowsWindow(page_->window(), QStringLiteral("DividerResultWindow"),
                                   QStringLiteral("分圧抵抗の検索結果"), QStringLiteral("条件"));
    connect(window_, &QObject::destroyed, this, [this] { job_.Cancel(); });
  }
  job_.Start(
      [entries = list.entries, settings, tolerance](TableProgress& progress) {
        return FindDividerPairs(entries, settings, tolerance, kDefaultDividerRows, &progress);
      },
      [this](const std::shared_ptr<const DividerRowsByTotal>& found) { ShowResult(*found); },
      [this](std::exception_ptr error) {
        if (window_) window_->close();
        RunHandler([&] { std::rethrow_exception(error); });
      });
  window_->ShowSearching(DividerSubject(settings_), job_.Progress());
}

void DividerSearch::ShowResult(const DividerRowsByTotal& found) {
  // The window may have gone before the result arrived.
  if (!window_) return;
  window_->ShowRows(DividerSubject(settings_), DividerResultRows(found, settings_.vout));
}

}  // namespace kw::combined
