/*
 * Turns a text style into a `QFont`, or copies it with another weight.
 */
#include "ui/text_theme.h"

namespace ui {

QFont TextStyle::font(const QString &family) const
{
    QFont f(family);
    // Qt refuses pixel sizes below 1; 14.5 rounds to 15.
    f.setPixelSize(qMax(1, qRound(size)));
    f.setWeight(QFont::Weight(qBound(1, weight, 1000)));
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

TextStyle TextStyle::withWeight(int w) const
{
    TextStyle copy = *this;
    copy.weight = w;
    return copy;
}

} // namespace ui
