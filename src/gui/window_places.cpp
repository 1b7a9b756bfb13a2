#include "gui/window_places.h"

#include <array>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ostrel {

namespace {

constexpr std::array<const char*, 5> KeptWindows = {
    "frmOstrel", "frmOstrelOutput", "frmOstrelInput", "frmOstrelComDel", "helpWindow"};

bool Kept(const QObject& object) {
  if (!object.isWidgetType() || !static_cast<const QWidget&>(object).isWindow()) return false;
  for (const char* name : KeptWindows) {
    if (object.objectName() == QLatin1String(name)) return true;
  }
  return false;
}

// A place counts as on the screen when the top of the window, where it is
// taken hold of, lies on one.
bool OnAScreen(const WindowPlace& place) {
  const QRect top(place.X, place.Y, place.Width, 1);
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = screen->availableGeometry().intersected(top);
    if (shared.width() >= std::min(place.Width, 100)) return true;
  }
  return false;
}

}  // namespace

WindowPlaces::WindowPlaces(RememberedSettings& remembered, QObject* parent)
    : QObject(parent), remembered_(remembered) {}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::Close) && Kept(*watched)) {
    auto* window = static_cast<QWidget*>(watched);
    const std::string name = window->objectName().toStdString();
    if (type == QEvent::Show) {
      if (const auto place = remembered_.Place(name); place && OnAScreen(*place)) {
        window->move(place->X, place->Y);
      }
    } else if (window->isVisible() || type == QEvent::Hide) {
      const QRect frame = window->frameGeometry();
      const WindowPlace place{frame.x(), frame.y(), frame.width(), frame.height()};
      const auto before = remembered_.Place(name);
      if (!before || before->X != place.X || before->Y != place.Y || before->Width != place.Width ||
          before->Height != place.Height) {
        remembered_.NotePlace(name, place);
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ostrel
