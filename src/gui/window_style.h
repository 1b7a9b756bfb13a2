#pragma once

class QApplication;
class QWidget;

namespace ostrel {

// The program's look, set once on the application: the focused control wears
// a plain frame in the highlight colour, a list without the focus shows its
// selection in grey, every window is wide enough for its title, and a window
// larger than its screen is fitted onto it.
void SetProgramStyle(QApplication& application);

// The pale cream background of the program's forms.
void SetFormBackground(QWidget& form);

// A length given in twips for a form laid out in an 8-point font, in pixels of
// the widget's own font, so that sizes follow the font and the scale.
int TwipsToPixels(const QWidget& widget, int twips);

}  // namespace ostrel
