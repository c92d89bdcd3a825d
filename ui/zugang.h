#pragma once
// What screen readers meet. Qt's own interfaces serve most controls; three
// kinds get one of their own here, because the window stacks instead of
// hiding: the pages and the scale combo boxes tell whether they are covered
// (a covered one is exposed as not showing, and so is everything on a
// covered page), and the picture buttons are page tabs or plain buttons.

class QWidget;

namespace morvalen {

// Installs the interfaces; more calls change nothing.
void RichteZugangEin();

// Whether a later sibling lies over the whole of the widget.
bool Verdeckt(const QWidget* widget);

}  // namespace morvalen
