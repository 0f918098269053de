/*
 * Picks the small widget in front of a line's row from the data the line carries, taking the first
 * usable choice in a fixed order. parseSwatchHex turns a missing or malformed colour into none, so
 * the choice falls through to the next one. The widgets are made without a parent, so the caller
 * has to place them in a tile or delete them, and a null result leaves the icon to the caller.
 */
#include "presentation/features/catalog/lines/line_swatch.h"

#include "presentation/common/catalog/sku_tag.h"
#include "presentation/common/widgets/images/app_image.h"
#include "presentation/features/catalog/lines/line_rules.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSwatchSide = 32;
constexpr int kLibrarySwatchSide = 40;
constexpr qreal kSwatchRadius = 4;

/// A rounded box of the line's colour with a thin border.
class SwatchBox : public QWidget {
public:
    SwatchBox(QColor colour, int side)
        : _colour(colour)
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::theme().colors.outlineVariant, 1));
        painter.setBrush(_colour);
        // The half-pixel inset keeps the 1-wide border inside the widget: at side 32 the outline
        // runs from 0.5 to 31.5, so the stroke covers 0 to 32 and isn't clipped.
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kSwatchRadius, kSwatchRadius);
    }

private:
    QColor _colour;
};

} // namespace

QWidget *lineSwatch(const CatalogLine &line)
{
    if (const std::optional<QColor> colour = parseSwatchHex(line.swatchHex)) {
        auto *box = new SwatchBox(*colour, kSwatchSide);
        box->setObjectName(u"line-swatch-"_s + line.id);
        return box;
    }
    if (line.priceGroup && !line.priceGroup->isEmpty()) {
        auto *tag = new SkuTag(*line.priceGroup, kSwatchSide);
        tag->setObjectName(u"line-price-group-"_s + line.id);
        return tag;
    }
    return nullptr;
}

QWidget *libraryLineSwatch(const LibraryLine &line)
{
    // An empty address counts as no photo, so the colour still gets its turn.
    if (line.swatchImageUrl && !line.swatchImageUrl->isEmpty()) {
        auto *photo = new AppImage({ .imageUrl = *line.swatchImageUrl,
            .width = kLibrarySwatchSide,
            .height = kLibrarySwatchSide,
            .borderRadius = kSwatchRadius });
        photo->setObjectName(u"library-line-photo-"_s + line.id);
        photo->setFixedSize(kLibrarySwatchSide, kLibrarySwatchSide);
        return photo;
    }
    if (const std::optional<QColor> colour = parseSwatchHex(line.swatchHex)) {
        auto *box = new SwatchBox(*colour, kLibrarySwatchSide);
        box->setObjectName(u"library-line-swatch-"_s + line.id);
        return box;
    }
    return nullptr;
}
