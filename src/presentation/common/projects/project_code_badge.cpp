/*
 * Builds a project code pill from a copyable label inside a tight layout and paints the rounded
 * background behind it. Both colours are read from the theme when needed, while fonts and margins
 * are fixed at construction.
 */
#include "presentation/common/projects/project_code_badge.h"

#include "presentation/common/widgets/labels/copyable_text.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPainter>

using namespace Qt::StringLiterals;

ProjectCodeBadge::ProjectCodeBadge(const QString &code, bool large, QWidget *parent)
    : QWidget(parent)
{
    const ui::Theme &theme = ui::theme();
    ui::TextStyle style = theme.text.labelSmall.withWeight(700);
    style.size = large ? 14 : 10;
    // The small badge keeps the letter spacing of the theme's own label style.
    style.letterSpacing = large ? 0.3 : style.letterSpacing;
    auto *text = new CopyableText(code, theme.font(style));
    text->setObjectName(u"projectCode"_s);
    // The pill is painted in the theme of the moment, so the code follows the theme too.
    keepTextColor(text, [] { return ui::theme().colors.onPrimary; });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(
        large ? ui::theme().spacing.sm : ui::theme().spacing.xs + ui::theme().spacing.xxs,
        large ? ui::theme().spacing.xs : ui::theme().spacing.xxs,
        large ? ui::theme().spacing.sm : ui::theme().spacing.xs + ui::theme().spacing.xxs,
        large ? ui::theme().spacing.xs : ui::theme().spacing.xxs);
    row->addWidget(text);
    // Fixed in both directions, so a surrounding layout cannot stretch the pill beyond its text
    // and margins.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ProjectCodeBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The four corners are equal, so the top left one stands for them all.
    const qreal radius = scaledRadius(CornerRadii::circular(4)).topLeft.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::withAlpha(ui::theme().colors.primary, 0.85));
    painter.drawRoundedRect(rect(), radius, radius);
}
