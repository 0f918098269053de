/*
 * Holds the light and dark brand palettes as ordered name and colour pairs and looks colours up by
 * name. The of() overloads reduce a theme to its brightness and return one of two function-local
 * statics, so callers get references to shared palettes and not copies. Both palettes list the
 * same names in the same order, which lets a drawing use one name under either brightness.
 */
#include "core/theme/tv_colors.h"

#include "core/theme/argb.h"

#include "ui/theme.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcTvColors, "torvanel.theme.colors")

} // namespace

TvColors::TvColors(QList<Entry> entries)
    : _entries(std::move(entries))
{ }

const TvColors &TvColors::light()
{
    // Built on the first call; C++ guarantees that concurrent first calls initialise it once. A
    // name added here needs its twin in dark(), or its lookup fails in one brightness only.
    static const TvColors palette({
        { u"ground"_s, argb(0xFFFAF8F3) },
        { u"surface"_s, argb(0xFFFFFFFF) },
        { u"surface-2"_s, argb(0xFFF1EBDF) },
        { u"line"_s, argb(0xFFE3D9C4) },
        { u"ink"_s, argb(0xFF151D27) },
        { u"muted"_s, argb(0xFF5C6875) },
        { u"drawing"_s, argb(0xFF22384F) },
        { u"primary"_s, argb(0xFF22384F) },
        { u"primary-press"_s, argb(0xFF172A3D) },
        { u"on-primary"_s, argb(0xFFFAF8F3) },
        { u"accent"_s, argb(0xFFB27F1B) },
        { u"accent-soft"_s, argb(0xFFF4E7C6) },
        { u"on-accent"_s, argb(0xFF151D27) },
        { u"success"_s, argb(0xFF3B6E4D) },
        { u"success-soft"_s, argb(0xFFE1EEE4) },
        { u"danger"_s, argb(0xFFA63A2B) },
        { u"danger-soft"_s, argb(0xFFF6E1DD) },
        { u"warning"_s, argb(0xFF8F5E0F) },
        { u"warning-soft"_s, argb(0xFFF7EBD2) },
        { u"info"_s, argb(0xFF2B5A86) },
        { u"info-soft"_s, argb(0xFFE2EAF2) },
        { u"focus"_s, argb(0xFFB27F1B) },
    });
    return palette;
}

const TvColors &TvColors::dark()
{
    // Here "drawing" equals "ink" and "primary" equals "accent", while in light() "drawing" equals
    // "primary"; names that share a colour in one palette may differ in the other.
    static const TvColors palette({
        { u"ground"_s, argb(0xFF0F1A26) },
        { u"surface"_s, argb(0xFF172536) },
        { u"surface-2"_s, argb(0xFF1F3044) },
        { u"line"_s, argb(0xFF2E4258) },
        { u"ink"_s, argb(0xFFF2EDE3) },
        { u"muted"_s, argb(0xFFA9B3BE) },
        { u"drawing"_s, argb(0xFFF2EDE3) },
        { u"primary"_s, argb(0xFFD8A945) },
        { u"primary-press"_s, argb(0xFFC2932F) },
        { u"on-primary"_s, argb(0xFF151D27) },
        { u"accent"_s, argb(0xFFD8A945) },
        { u"accent-soft"_s, argb(0xFF3A3220) },
        { u"on-accent"_s, argb(0xFF151D27) },
        { u"success"_s, argb(0xFF7FB58F) },
        { u"success-soft"_s, argb(0xFF1E3328) },
        { u"danger"_s, argb(0xFFE88C7C) },
        { u"danger-soft"_s, argb(0xFF3E2320) },
        { u"warning"_s, argb(0xFFE0B45C) },
        { u"warning-soft"_s, argb(0xFF3A2F14) },
        { u"info"_s, argb(0xFF9DC2E6) },
        { u"info-soft"_s, argb(0xFF1B3047) },
        { u"focus"_s, argb(0xFFD8A945) },
    });
    return palette;
}

const TvColors &TvColors::of(ui::Brightness brightness)
{
    return brightness == ui::Brightness::Dark ? dark() : light();
}

const TvColors &TvColors::of(const ui::Theme &theme)
{
    return of(theme.brightness());
}

QColor TvColors::operator[](QStringView name) const
{
    // Names must match exactly, including case, and the first match wins.
    for (const Entry &entry : _entries) {
        if (entry.first == name)
            return entry.second;
    }
    // The assertion stops a debug build; where assertions are compiled out, the lookup goes on to
    // log the name and return magenta.
    Q_ASSERT_X(false, "TvColors", "the palette has no entry of this name");
    qCWarning(lcTvColors) << "no palette entry named" << name;
    return Qt::magenta;
}
