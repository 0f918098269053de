/*
 * Builds a fixed-size tag from a cloud icon and a word, both in one green, and paints a rounded,
 * translucent box of the same green behind them. The constructor reads the texts and spacings
 * once, while paintEvent takes the corner radius from the theme at each paint.
 */
#include "presentation/common/widgets/status/quickbooks_only_badge.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCloudSize = 14;
constexpr qreal kFillAlpha = 0.1;
constexpr qreal kBorderAlpha = 0.3;

} // namespace

QuickBooksOnlyBadge::QuickBooksOnlyBadge(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"quickBooksOnlyBadge"_s);
    // Without a parent the badge itself is passed, so pageTexts still gets a widget.
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    const ui::Theme &theme = ui::theme();
    const QColor green(fixedcolors::kQuickBooksGreen);
    setToolTip(texts::quickbooksOnlyTooltip(l10n));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(
        theme.spacing.sm, theme.spacing.xxs, theme.spacing.sm, theme.spacing.xxs);
    row->setSpacing(theme.spacing.xs);
    auto *cloud = new QLabel;
    keepAccentIcon(cloud, u"cloud"_s, kCloudSize, green);
    row->addWidget(cloud);
    QLabel *word
        = styledLabel(texts::quickbooksOnlyBadge(l10n), theme.text.labelSmall.withWeight(600));
    word->setObjectName(u"quickBooksOnlyBadgeText"_s);
    keepAccentText(word, green);
    row->addWidget(word);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QuickBooksOnlyBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fill and border share one green and differ in opacity alone, so the background under the tag
    // shows through both.
    QColor fill(fixedcolors::kQuickBooksGreen);
    fill.setAlphaF(kFillAlpha);
    QColor border(fixedcolors::kQuickBooksGreen);
    border.setAlphaF(kBorderAlpha);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    // The half-pixel inset keeps the 1-pixel border inside the widget: at a width of 60 its centre
    // line runs from 0.5 to 59.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = ui::theme().spacing.xs;
    painter.drawRoundedRect(box, radius, radius);
}
