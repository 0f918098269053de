#pragma once

#include "data/models/quotes/pdf_element_style.h"
#include "data/models/quotes/quote_pdf_settings.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

/// A colour text of the PDF settings as a colour: "#RRGGBB" or "RRGGBB" opaque, eight digits
/// with their alpha first; a text that is no hexadecimal number is opaque grey.
QColor samplePageColor(const QString &text);

/// How one text of the sample page is drawn; sizes are on-screen pixels (half the points).
struct SampleTextLook {
    QString family;
    qreal size = 0;
    QColor color;
    int weight = QFont::Normal;
    bool italic = false;

    [[nodiscard]] QFont font() const;
    bool operator==(const SampleTextLook &) const = default;
};

/// The sample page's reading of the settings' element styles: what each element's own style
/// sets, and the document's look where it sets nothing.
class SampleElementStyles {
public:
    explicit SampleElementStyles(const QuotePdfSettings &settings);

    [[nodiscard]] const PdfElementStyle *style(const QString &key) const;
    [[nodiscard]] std::optional<QString> textOverride(const QString &key) const;
    [[nodiscard]] bool isVisible(const QString &key) const;
    /// The document's family, on screen.
    [[nodiscard]] QString documentFamily() const;
    [[nodiscard]] QString family(const QString &key) const;
    /// The element's size in points, else `base`, halved for the screen.
    [[nodiscard]] qreal fontSize(const QString &key, qreal base) const;
    [[nodiscard]] QColor color(const QString &key, const QColor &base) const;
    [[nodiscard]] int weight(const QString &key, int fallback = QFont::Normal) const;
    [[nodiscard]] bool italic(const QString &key, bool fallback = false) const;
    /// A text styled as the element: each of its values where the element sets one, the given
    /// base otherwise.
    [[nodiscard]] SampleTextLook text(const QString &key, const QColor &baseColor, qreal baseSize,
        int baseWeight = QFont::Normal, bool baseItalic = false) const;

private:
    const QuotePdfSettings &_settings;
};
