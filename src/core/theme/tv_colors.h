#pragma once

#include "ui/colour/color_scheme.h"

#include <QColor>
#include <QList>
#include <QString>

#include <utility>

namespace ui {
struct Theme;
}

/// The brand palette of one brightness: named colours that drawings, alerts and editors share.
class TvColors {
public:
    using Entry = std::pair<QString, QColor>;

    static const TvColors &light();
    static const TvColors &dark();
    /// The palette of the theme's brightness.
    static const TvColors &of(const ui::Theme &theme);
    static const TvColors &of(ui::Brightness brightness);

    /// The colour of an entry; a name the palette lacks is a programming error.
    [[nodiscard]] QColor operator[](QStringView name) const;
    /// Every entry, in the palette's order.
    [[nodiscard]] const QList<Entry> &entries() const { return _entries; }

private:
    explicit TvColors(QList<Entry> entries);

    QList<Entry> _entries;
};
