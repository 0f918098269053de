/*
 * Builds the widget row that shows one project in a picker, and supplies the title text and the
 * filter that go with it. A caller narrows its list with `selectableProjects`, then makes a row
 * for each project left. The row takes its stage colour once and uses it for both the icon square
 * and the tag, so the two match. It is returned without a parent, so the caller must place it in a
 * layout or own it.
 */
#include "presentation/common/projects/project_picker_row.h"

#include "core/theme/radius_scale_theme.h"
#include "data/labels/project_labels.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *stageSquare(const QColor &color, const QString &icon)
{
    auto *square = new QLabel;
    square->setObjectName(u"projectStageSquare"_s);
    square->setFixedSize(40, 40);
    square->setAlignment(Qt::AlignCenter);
    // The theme may scale the nominal radius of 8; one corner is read because all four are equal.
    const qreal corner = scaledRadius(CornerRadii::circular(8)).topLeft.width();
    // The name must include alpha (#AARRGGBB): the plain form would drop the 20 percent tint and
    // paint the square in the full colour, hiding the icon drawn in that same colour.
    square->setStyleSheet(u"#projectStageSquare { background: %1; border-radius: %2px; }"_s.arg(
        ui::withAlpha(color, 0.2).name(QColor::HexArgb), QString::number(corner)));
    square->setPixmap(ui::icon(icon, color, 20).pixmap(20, 20));
    return square;
}

} // namespace

QString projectPickerTitle(const Project &project, const AppLocalizations &l10n)
{
    const QString title = getLocalizedTitle(project, l10n);
    // With code "P-104" and title "Kitchen" this gives "P-104 — Kitchen"; an empty code counts as
    // none.
    if (project.code && !project.code->isEmpty())
        return *project.code + u" — "_s + title;
    return title;
}

QList<Project> selectableProjects(const QList<Project> &projects)
{
    QList<Project> kept;
    for (const Project &project : projects) {
        // Status and stage are checked apart, and either is enough to drop a project: one in the
        // lost stage goes even if its status is not cancelled. The order of the rest is kept.
        if (project.status == ProjectStatus::Cancelled || project.stage == ProjectStage::Cancelled
            || project.stage == ProjectStage::Lost)
            continue;
        kept.append(project);
    }
    return kept;
}

QWidget *projectPickerRow(const Project &project, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const QColor stageColor = QColor::fromRgba(project.stageColor());
    auto *row = new QWidget;
    row->setObjectName(u"projectPickerRow"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    layout->setSpacing(ui::theme().spacing.lg);
    layout->addWidget(stageSquare(stageColor, project.stageIcon()));
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    QLabel *title
        = rowText(projectPickerTitle(project, l10n), theme.text.bodyLarge, theme.colors.onSurface);
    title->setObjectName(u"projectTitle"_s);
    column->addWidget(title);
    if (const auto subtitle = project.getSubtitleWithLocation()) {
        // The muted text colour: the outline colour does not read on the sheets this row lies on.
        QLabel *line = rowText(*subtitle, theme.text.bodySmall, theme.colors.onSurfaceVariant);
        line->setObjectName(u"projectSubtitle"_s);
        column->addWidget(line);
    }
    // The text column takes all the spare width, which pushes the tag to the row's far edge.
    layout->addLayout(column, 1);
    if (project.stageLabel) {
        QWidget *tag
            = rowTag(QString(), *project.stageLabel, stageColor, theme.text.labelSmall, 0.15, 4);
        tag->setObjectName(u"projectStageTag"_s);
        layout->addWidget(tag);
    }
    return row;
}
