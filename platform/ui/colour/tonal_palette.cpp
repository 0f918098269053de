/*
 * Holds a hue and chroma and computes a colour for each requested tone through Hct; nothing is
 * cached, so repeated calls repeat the search.
 */
#include "ui/colour/tonal_palette.h"

#include "ui/colour/hct.h"

namespace ui {

TonalPalette::TonalPalette(double hue, double chroma)
    : _hue(hue)
    , _chroma(chroma)
{ }

TonalPalette TonalPalette::fromColor(const QColor &color)
{
    const Hct hct = Hct::fromColor(color);
    return TonalPalette(hct.hue(), hct.chroma());
}

QColor TonalPalette::tone(double tone) const
{
    return Hct::toColor(_hue, _chroma, tone);
}

} // namespace ui
