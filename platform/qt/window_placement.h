#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kw {

// Where a window of `frameSize` opens next to the main window (its frame `mainFrame`) on the
// available area of the main window's screen: beside its right edge, else beside its left
// edge, else over it flush with its right edge; always wholly on the screen (its top-left
// corner on it if the window is larger than the screen).
QPoint BesidePosition(QSize frameSize, const QRect& mainFrame, const QRect& screen);

// Opens `window` (a dialog or tool window of ours) at BesidePosition whenever it is shown, and
// keeps it wholly on the screen when it grows while shown.
void OpenBeside(QWidget* window, const QWidget* mainWindow);

}  // namespace kw
