#include "presentation/features/administration/shared/role_badge.h"

#include "ui/theme.h"

PillLabel *roleBadge(const QString &text, PillLabel::Colour background,
    PillLabel::Colour foreground, QWidget *parent)
{
    auto *badge = new PillLabel(std::move(background), std::move(foreground), parent);
    badge->setTextFormat(Qt::PlainText);
    badge->setText(text.toUpper());
    badge->setFont(ui::theme().font(ui::theme().text.labelSmall.withWeight(700)));
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return badge;
}
