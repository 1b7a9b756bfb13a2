#include "gui/window_places.h"

#include <algorithm>
#include <array>
#include <string>

#include <QByteArray>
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

// The smallest size the window's controls fit in.
QSize Least(const QWidget& window) {
  return window.minimumSizeHint().expandedTo(window.minimumSize());
}

// Puts the window where it was: its whole geometry (the frame's place, the
// size, maximised or not) as the window system saved it, back on a screen
// when it lies off every screen, and never smaller than its controls need.
void Restore(QWidget& window, const std::string& geometry) {
  if (!window.restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(geometry)))) {
    return;
  }
  const QSize least = Least(window);
  if (window.width() < least.width() || window.height() < least.height()) {
    window.resize(window.size().expandedTo(least));
  }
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
      if (const std::string geometry = remembered_.Geometry(name); !geometry.empty()) {
        Restore(*window, geometry);
      } else if (const auto place = remembered_.Place(name); place && OnAScreen(*place)) {
        window->move(place->X, place->Y);
      }
    } else if (window->isVisible() || type == QEvent::Hide) {
      // A window not laid out yet has no place worth keeping.
      const QSize least = Least(*window);
      if (window->width() >= least.width() && window->height() >= least.height()) {
        remembered_.NoteGeometry(name, window->saveGeometry().toBase64().toStdString());
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ostrel
