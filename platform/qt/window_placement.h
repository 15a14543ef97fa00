#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace kw {

// Where a window of `frameSize` opens next to the main window (its frame `mainFrame`) on the
// available area of the main window's screen: beside its right edge, else beside its left
// edge, else over it flush with its right edge; always wholly on the screen (its top-left
// corner on it if the window is larger than the screen).
QPoint BesidePosition(QSize frameSize, const QRect& mainFrame, const QRect& screen);

// Opens a dialog or tool window of ours at BesidePosition whenever it is shown, and keeps it
// wholly on the screen when it grows while shown. Positions are
// set as the client area's, never as the frame's: the window manager frames a window only some
// time after it is shown, and until then Qt takes a frame position for the client's, which
// left the title bar above the screen. The frame is the window manager's once known, else
// taken to be the main window's.
class BesidePlacement : public QObject {
 public:
  BesidePlacement(QWidget* window, const QWidget* mainWindow);

  // Gives the shown window a new size in one change of its geometry, so that the window
  // manager never sees it half moved: placed beside the main window again while it stands
  // where it was put, else (the user moved it) kept where it stands, wholly on the screen.
  void Resize(QSize size);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMargins Frame() const;
  QRect Screen() const;
  void KeepOnScreen(QSize size);
  void SetFrame(QPoint corner, QSize size, const QMargins& frame);

  QWidget* window_;
  QPointer<const QWidget> main_;
  QPoint placedAt_;  // the client area's corner, where the window was last put
};

// Places `window` by a BesidePlacement of its own.
void OpenBeside(QWidget* window, const QWidget* mainWindow);

}  // namespace kw
