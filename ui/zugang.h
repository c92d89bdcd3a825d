#pragma once
// What screen readers meet. Every control of the window gets its one
// interface here, saying what Qt's own says for its kind, because the
// window stacks instead of hiding: each control tells whether it is
// covered, by a later page or scale pair over it or over anything it lies
// in (a covered one is exposed as not showing). The scale lists also give
// their scale and items, and the picture buttons are page tabs or plain
// buttons.

class QWidget;

namespace morvalen {

// Installs the interfaces; more calls change nothing.
void RichteZugangEin();

// Whether a later sibling lies over the whole of the widget (a frame that
// lets the clicks through covers nothing).
bool Verdeckt(const QWidget* widget);

// Whether the widget or anything it lies in is covered so, up to its window;
// never for the widget with the focus.
bool VerdecktImFenster(const QWidget* widget);

}  // namespace morvalen
