#include "platform/qt/control_color.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

#include "platform/qt/qt_conversions.h"

namespace kw {

namespace {

constexpr char kColorProperty[] = "kwColor";

void SetRole(QWidget* control, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = control->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, role, color);
  }
  control->setPalette(palette);
}

// The box's colour in the application's palette of the moment.
QColor SchemeColor(const QWidget* control) {
  return ToQColor(ColorOf(control), QApplication::palette(control));
}

// Takes the box's colour from the desktop's new scheme: a new application palette reaches the
// box as a change of the palette it inherits.
class SchemeFollower : public QObject {
 public:
  explicit SchemeFollower(QWidget* control) : QObject(control), control_(control) {
    setObjectName(QString::fromLatin1(kName));
    control->installEventFilter(this);
  }

  static void Ensure(QWidget* control) {
    if (!control->findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly)) {
      new SchemeFollower(control);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_ && event->type() == QEvent::PaletteChange) {
      const QColor wanted = SchemeColor(control_);
      // Setting the colour changes the palette once more; then it is already right.
      if (control_->palette().color(QPalette::Base) != wanted) {
        SetRole(control_, QPalette::Base, wanted);
      }
    }
    return false;
  }

 private:
  static constexpr const char* kName = "SchemeFollower";
  QWidget* control_;
};

}  // namespace

void SetColor(QWidget* control, TColor color) {
  control->setProperty(kColorProperty, static_cast<uint>(color));
  SetRole(control, QPalette::Base, SchemeColor(control));
  if (IsSystemColor(color)) SchemeFollower::Ensure(control);
}

TColor ColorOf(const QWidget* control) {
  const QVariant color = control->property(kColorProperty);
  return color.isValid() ? static_cast<TColor>(color.toUInt()) : clWindow;
}

void SetFixedTextColor(QWidget* caption, TColor color) {
  SetRole(caption, QPalette::WindowText, ToQColor(color));
}

}  // namespace kw
