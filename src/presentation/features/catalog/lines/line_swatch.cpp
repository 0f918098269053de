#include "presentation/features/catalog/lines/line_swatch.h"

#include "presentation/common/catalog/sku_tag.h"
#include "presentation/features/catalog/lines/line_rules.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSwatchSide = 32;
constexpr qreal kSwatchRadius = 4;

/// A rounded box of the line's colour with a thin border.
class SwatchBox : public QWidget {
public:
    explicit SwatchBox(QColor colour)
        : _colour(colour)
    {
        setFixedSize(kSwatchSide, kSwatchSide);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::theme().colors.outlineVariant, 1));
        painter.setBrush(_colour);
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
        auto *box = new SwatchBox(*colour);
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
