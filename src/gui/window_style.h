#pragma once

class QWidget;

namespace ostrel {

// The pale cream background of the program's forms.
void SetFormBackground(QWidget& form);

// A length given in twips for a form laid out in an 8-point font, in pixels of
// the widget's own font, so that sizes follow the font and the scale.
int TwipsToPixels(const QWidget& widget, int twips);

}  // namespace ostrel
