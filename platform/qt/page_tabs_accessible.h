#pragma once

class QWidget;

namespace kw {

class PageControl;

// Screen readers see a PageControl as a page tab list: one page tab per page, named by its
// caption, the current one selected (and focused while the tab row has the focus), with an
// action that brings its page to the front; each page is its tab's one child. Installs the
// interfaces once; every page control calls it.
void InstallPageTabsAccessible();

// Tells a screen reader that the page in front changed: the new tab is selected, and focused
// where the tab row has the focus.
void NotifyPageChanged(PageControl* control, int index);

// Tells a screen reader that the current tab holds the focus (after the tab row took it).
void NotifyTabFocused(PageControl* control);

}  // namespace kw
