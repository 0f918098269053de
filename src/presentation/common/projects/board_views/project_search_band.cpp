/*
 * Wraps the project search dropdown in themed margins and, unless embedded, paints the band's
 * surface and border behind it.
 */
#include "presentation/common/projects/board_views/project_search_band.h"

#include "presentation/common/projects/board_views/project_search_dropdown.h"

#include "ui/theme.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProjectSearchBand::ProjectSearchBand(state::Scope &scope, bool embedded,
    std::function<void(const Project &)> onSelected, QWidget *parent)
    : QWidget(parent)
    , _embedded(embedded)
    , _dropdown(new ProjectSearchDropdown(scope, std::move(onSelected), this))
{
    setObjectName(u"projectSearchBand"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.sm);
    layout->addWidget(_dropdown);
}

void ProjectSearchBand::paintEvent(QPaintEvent *)
{
    // An embedded band draws nothing itself, so whatever lies behind it shows around the field.
    if (_embedded)
        return;
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.fillRect(rect(), theme.colors.surface);
    // Drawn after the surface, which would cover it; at a height of 56 the border fills the row y
    // = 55.
    painter.fillRect(QRect(0, height() - 1, width(), 1), theme.colors.outlineVariant);
}
