/*
 * Builds one clickable tile from three centred labels in a column and colours it from a function
 * that is asked again on every theme change. The constructor makes the labels before applyColors
 * runs, since that method tints them through their pointers. paintEvent adds a fill and an
 * outline, for a chosen tile only. A left click is reported through clicked; the tile never
 * changes its own selected flag, so showing another choice takes a new tile.
 */
#include "presentation/features/billing/invoice_list/invoice_status_tile.h"

#include "core/utils/color_blend.h"
#include "core/utils/readable_color.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace invoicestatustile {
namespace {

// Used twice: as the share of the colour in the ground the texts are measured against, and as the
// opacity of the painted fill. The two must stay equal, or the texts are made readable on a ground
// that is not the one drawn.
constexpr qreal kFill = 0.12;
constexpr qreal kOutline = 0.6;
constexpr qreal kRadius = 8;

QLabel *line(const QString &text, const ui::TextStyle &style, bool bold)
{
    auto *label = new QLabel(text);
    // Plain text, so that a label holding "<" or "&" is shown as it is and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = ui::theme().font(style);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace
} // namespace invoicestatustile

InvoiceStatusTile::InvoiceStatusTile(Content content, QWidget *parent)
    : QWidget(parent)
    , _content(std::move(content))
{
    using namespace invoicestatustile;
    setObjectName(u"invoiceStatusTile"_s);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    _amount = line(_content.amount, theme.text.titleMedium, true);
    _amount->setObjectName(u"invoiceStatusTileAmount"_s);
    _label = line(_content.label, theme.text.bodySmall, _content.selected);
    _label->setObjectName(u"invoiceStatusTileLabel"_s);
    _count = line(_content.count, theme.text.labelSmall, false);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(
        theme.spacing.sm, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
    column->setSpacing(theme.spacing.xxs);
    column->addWidget(_amount);
    column->addWidget(_label);
    column->addWidget(_count);
    applyColors();
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { applyColors(); });
}

void InvoiceStatusTile::applyColors()
{
    // The texts stay readable on the tile, tinted with its colour when it is chosen.
    const ui::Theme &theme = ui::theme();
    // Called anew each time and not kept, because the answer depends on the current theme.
    const QColor color = _content.color();
    const QColor ground = _content.selected
        ? colorBetween(theme.colors.surface, color, invoicestatustile::kFill)
        : theme.colors.surface;
    setTextColor(_amount, ReadableColor::readableOn(color, ground));
    setTextColor(_label, ReadableColor::readableOn(theme.colors.onSurface, ground));
    setTextColor(_count, ReadableColor::readableOn(theme.colors.onSurfaceVariant, ground));
    update();
}

void InvoiceStatusTile::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!_content.selected)
        return;
    using namespace invoicestatustile;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = _content.color();
    painter.setBrush(ui::withAlpha(color, kFill));
    painter.setPen(QPen(ui::withAlpha(color, kOutline), 1));
    // The pen is 1 wide and centred on the path, so the path is drawn half a pixel inside: on a
    // tile 100 wide it runs from 0.5 to 99.5 and the stroke covers 0 to 100 without being clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

void InvoiceStatusTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the tile before the release counts as no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}
