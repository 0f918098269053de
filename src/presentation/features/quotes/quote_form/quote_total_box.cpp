/*
 * Lays out an icon, a title and an amount in one row and paints a tinted, rounded box behind them.
 * The amount is empty until setAmount() hands in its finished text. The box reads the primary
 * colour at each paint, the icon and the amount only at construction.
 */
#include "presentation/features/quotes/quote_form/quote_total_box.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr qreal kRadius = 12;

} // namespace

QuoteTotalBox::QuoteTotalBox(const QString &title, const QString &amountName, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    const QColor primary = theme.colors.primary;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new GlassAlert(new IconView(QStringLiteral("payments"), 20, primary), primary,
        std::nullopt, QMargins(6, 6, 6, 6), 8));
    auto *label = new QLabel(title);
    label->setFont(theme.font(theme.text.titleMedium.withWeight(600)));
    // The title takes the spare width, which keeps the amount at the far end.
    row->addWidget(label, 1);
    _amount = new QLabel;
    _amount->setObjectName(amountName);
    _amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _amount->setFont(theme.font(theme.text.headlineSmall.withWeight(700)));
    setTextColor(_amount, primary);
    row->addWidget(_amount);
}

void QuoteTotalBox::setAmount(const QString &amount)
{
    _amount->setText(amount);
}

void QuoteTotalBox::paintEvent(QPaintEvent *)
{
    const QColor primary = ui::theme().colors.primary;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen 1 wide covers half a pixel on each side of its path. Drawn half a pixel in, the left
    // border covers 0 to 1; drawn on the edge itself, its outer half would be cut off.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(shape.topLeft(), shape.bottomRight());
    fill.setColorAt(0, ui::withAlpha(primary, 0.10));
    fill.setColorAt(1, ui::withAlpha(primary, 0.05));
    const QPainterPath path = ui::roundedPath(shape, kRadius);
    painter.fillPath(path, fill);
    // fillPath() does not use the pen, so the border is a second step over the fill. No brush is
    // set, so drawPath() adds only the line.
    painter.setPen(QPen(ui::withAlpha(primary, 0.30), 1));
    painter.drawPath(path);
}
