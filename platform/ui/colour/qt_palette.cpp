/*
 * Translates the theme's colour roles into a QPalette, so that stock Qt widgets blend in with the
 * rest of the interface. Colours are first set for all widget states together, then the disabled
 * state is overridden, and that order matters.
 */
#include "ui/colour/qt_palette.h"

#include "ui/painting.h"
#include "ui/theme.h"

namespace ui {

QPalette qtPalette(const Theme &theme)
{
    const ColorScheme &c = theme.colors;
    QPalette p;
    p.setColor(QPalette::Window, c.surface);
    p.setColor(QPalette::WindowText, c.onSurface);
    p.setColor(QPalette::Base, c.surfaceContainerLowest);
    p.setColor(QPalette::AlternateBase, c.surfaceContainerLow);
    p.setColor(QPalette::Text, c.onSurface);
    p.setColor(QPalette::Button, c.surfaceContainerHigh);
    p.setColor(QPalette::ButtonText, c.onSurface);
    p.setColor(QPalette::BrightText, c.onError);
    p.setColor(QPalette::Highlight, c.primary);
    p.setColor(QPalette::HighlightedText, c.onPrimary);
    p.setColor(QPalette::ToolTipBase, c.inverseSurface);
    p.setColor(QPalette::ToolTipText, c.onInverseSurface);
    p.setColor(QPalette::PlaceholderText, c.onSurfaceVariant);
    p.setColor(QPalette::Link, c.primary);
    p.setColor(QPalette::LinkVisited, c.tertiary);
    p.setColor(QPalette::Light, c.surfaceBright);
    p.setColor(QPalette::Midlight, c.surfaceContainerHigh);
    p.setColor(QPalette::Mid, c.outlineVariant);
    p.setColor(QPalette::Dark, c.outline);
    p.setColor(QPalette::Shadow, c.shadow);
    // setColor() without a group writes the active, inactive and disabled groups alike, so running
    // these overrides earlier would lose them.
    const QColor disabled = withAlpha(c.onSurface, kDisabledContentOpacity);
    for (auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
             QPalette::HighlightedText, QPalette::PlaceholderText }) {
        p.setColor(QPalette::Disabled, role, disabled);
    }
    // A disabled selection fades to a tint of onSurface instead of keeping primary, matching its
    // text, which the loop above has already faded.
    p.setColor(
        QPalette::Disabled, QPalette::Highlight, withAlpha(c.onSurface, kDisabledContainerOpacity));
    return p;
}

} // namespace ui
