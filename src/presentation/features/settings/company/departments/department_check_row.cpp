/*
 * Lays out a check row for the department form and makes the round role badge that can stand at
 * its end. The checkbox comes from the caller, who sets its state and listens to it; the row adds
 * only the layout and texts.
 */
#include "presentation/features/settings/company/departments/department_check_row.h"

#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/checkbox.h"
#include "ui/surface_frame.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kRoleBadgeDiameter = 28;

} // namespace

DepartmentCheckRow::DepartmentCheckRow(ui::Checkbox *box, const QString &title,
    const std::optional<QString> &subtitle, QWidget *trailing, QWidget *parent)
    : CheckRow(box, parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, ui::theme().spacing.xxs, 0, ui::theme().spacing.xxs);
    row->addWidget(box);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *name = new QLabel(title);
    texts->addWidget(name);
    // A missing and an empty subtitle are treated alike: no second line is created.
    if (subtitle && !subtitle->isEmpty()) {
        auto *line = new QLabel;
        line->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(line);
        // The font has to be set before this, since the text is cut to 320 pixels by the label's
        // own metrics. The tooltip keeps the full subtitle.
        line->setText(line->fontMetrics().elidedText(*subtitle, Qt::ElideRight, 320));
        line->setToolTip(*subtitle);
        texts->addWidget(line);
    }
    row->addLayout(texts, 1);
    if (trailing)
        row->addWidget(trailing);
}

QWidget *DepartmentCheckRow::roleBadge(bool custom)
{
    const ui::Theme &theme = ui::theme();
    auto *badge = new ui::SurfaceFrame;
    const QColor fill = custom ? theme.colors.tertiaryContainer : theme.colors.secondaryContainer;
    badge->setColors(fill, fill);
    // Half the diameter, 14 of 28, turns the square frame into a circle.
    badge->setRadius(kRoleBadgeDiameter / 2.0);
    badge->setFixedSize(kRoleBadgeDiameter, kRoleBadgeDiameter);
    auto *layout = new QHBoxLayout(badge);
    layout->setContentsMargins({});
    layout->addWidget(
        new IconView(QStringLiteral("shield"), 14,
            custom ? theme.colors.onTertiaryContainer : theme.colors.onSecondaryContainer),
        0, Qt::AlignCenter);
    return badge;
}
