#include "presentation/common/catalog/sku_tag.h"

#include "core/theme/tv_colors.h"

#include "ui/theme.h"

#include <QFontMetrics>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFontPixels = 12;
constexpr int kLineHeight = 16;
constexpr qreal kLetterSpacing = 0.72;
constexpr qreal kTagCornerRadius = 4;

} // namespace

SkuTag::SkuTag(const QString &sku, int minimumWidth, QWidget *parent)
    : QWidget(parent)
    , _text(sku.toUpper())
    , _minimumWidth(minimumWidth)
{
    setObjectName(u"sku-tag"_s);
    setAccessibleName(_text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont SkuTag::tagFont() const
{
    QFont font(u"Archivo"_s);
    font.setPixelSize(kFontPixels);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kLetterSpacing);
    return font;
}

QSize SkuTag::sizeHint() const
{
    const ui::Spacing &spacing = ui::theme().spacing;
    const int textWidth = QFontMetrics(tagFont()).horizontalAdvance(_text);
    return { std::max(_minimumWidth, textWidth + 2 * spacing.sm),
        kLineHeight + 2 * spacing.xxs + 2 };
}

void SkuTag::paintEvent(QPaintEvent *)
{
    const TvColors &palette = TvColors::of(ui::theme());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette[u"line"], 1));
    painter.setBrush(palette[u"ground"]);
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kTagCornerRadius, kTagCornerRadius);
    painter.setFont(tagFont());
    painter.setPen(palette[u"drawing"]);
    painter.drawText(rect(), Qt::AlignCenter, _text);
}
