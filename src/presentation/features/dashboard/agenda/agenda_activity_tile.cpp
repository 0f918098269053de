/*
 * Lays out one agenda entry as three columns: a coloured bar, the stack of text lines from
 * describeAgendaActivity(), and the time over a status chip. The activity is read while the
 * constructor runs and only the callback is kept, so a changed activity needs a new tile. Lines
 * without data are left out rather than left blank, which makes tiles differ in height. A left
 * click released inside the tile runs the callback.
 */
#include "presentation/features/dashboard/agenda/agenda_activity_tile.h"

#include "data/labels/calendar_labels.h"
#include "data/models/calendar/daily_workload.h"
#include "presentation/common/projects/kanban_card/kanban_card_badges.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/dashboard/agenda/agenda_day.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAgendaBarHeight = 36;
// The tile is narrow: whole square feet, square metres to a tenth.
constexpr AreaDecimals kAgendaAreaDecimals { .squareFeet = 0, .squareMetres = 1 };

QLabel *agendaLine(const QString &text, const ui::TextStyle &style, bool muted)
{
    const ui::Theme &theme = ui::theme();
    QLabel *line
        = rowText(text, style, muted ? theme.colors.onSurfaceVariant : theme.colors.onSurface);
    if (muted)
        keepMutedText(line);
    return line;
}

// A small icon before a line of text.
QWidget *agendaIconLine(const QString &icon, QLabel *text)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.xs);
    // Kept at the top so that the icon stays beside the first line when the text wraps.
    row->addWidget(new IconView(icon, 12, ui::theme().colors.onSurfaceVariant), 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return box;
}

QWidget *peopleLine(const QList<User> &people)
{
    const ui::Theme &theme = ui::theme();
    auto *box = new QWidget;
    box->setObjectName(u"agendaPeople"_s);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.xs);
    // Needs at least one person; the caller checks for an empty list.
    const User &first = people.first();
    row->addWidget(new UserAvatar(
        { .avatarUrl = first.avatar.value_or(QString()), .name = first.name, .radius = 10 }));
    row->addWidget(agendaLine(first.name, theme.text.bodySmall, false), 1);
    // Three people show as the first one's name and "+2".
    if (people.size() > 1) {
        QLabel *more
            = agendaLine(u"+"_s + QString::number(people.size() - 1), theme.text.bodySmall, true);
        more->setObjectName(u"agendaMorePeople"_s);
        row->addWidget(more);
    }
    return box;
}

QVBoxLayout *describeAgendaActivity(
    const ScheduledActivity &activity, const AppLocalizations &l10n, bool metric)
{
    const ui::Theme &theme = ui::theme();
    // Has no parent yet; the tile takes it over with addLayout().
    auto *lines = new QVBoxLayout;
    lines->setSpacing(1);
    const std::optional<Project> &project = activity.project;
    // Decides which line is the heading. With a named client, that name is bold and the type below
    // it is muted; without one, the type is bold and the project's name follows it, muted. A
    // client with an empty name counts as none.
    const bool hasClient = project && project->client && !project->client->name.isEmpty();
    if (project && project->code && !project->code->isEmpty())
        lines->addWidget(new ProjectCodeBadge(*project->code), 0, Qt::AlignLeft);
    if (hasClient)
        lines->addWidget(
            agendaLine(project->client->name, theme.text.bodySmall.withWeight(700), false));
    QLabel *type = agendaLine(activity.type == ScheduledActivityType::Custom
            ? activityTypeEnglishName(activity.type)
            : activityKindLabel(l10n, activity.type),
        hasClient ? theme.text.bodySmall : theme.text.bodyMedium.withWeight(700), hasClient);
    type->setObjectName(u"agendaType"_s);
    lines->addWidget(type);
    if (project && !hasClient)
        lines->addWidget(agendaLine(project->name(), theme.text.bodySmall, true));
    if (const QString address = activity.fullAddress(); !address.isEmpty())
        lines->addWidget(
            agendaIconLine(u"location_on"_s, agendaLine(address, theme.text.bodySmall, true)));
    if (project && project->latestCountertopDrawing) {
        // Without a drawing, or with an area of 0, there is no area line. The figure is in square
        // feet whatever the setting; areaText() gets `metric` to choose the unit shown.
        if (const double sqft = activitySqft(activity); sqft > 0) {
            QLabel *area = agendaLine(areaText(sqft, metric, l10n, kAgendaAreaDecimals),
                theme.text.bodySmall.withWeight(700), true);
            area->setObjectName(u"agendaArea"_s);
            lines->addWidget(area);
        }
    }
    // Notes made of blanks alone count as none.
    if (const QString notes = activity.notes.value_or(QString()).trimmed(); !notes.isEmpty()) {
        auto *text = new QLabel(notes);
        text->setObjectName(u"agendaNotes"_s);
        // QLabel would otherwise guess the format and could render typed markup as rich text.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setFont(theme.font(theme.text.bodySmall));
        // At most two lines: with a line spacing of 16 the label stops at 32 and further text is
        // cut off. The font has to be set before this, as the metrics come from it.
        text->setMaximumHeight(2 * text->fontMetrics().lineSpacing());
        keepMutedText(text);
        lines->addWidget(agendaIconLine(u"notes"_s, text));
    }
    if (const QList<User> people = agendaPeople(activity); !people.isEmpty())
        lines->addWidget(peopleLine(people));
    return lines;
}

} // namespace

AgendaActivityTile::AgendaActivityTile(const ScheduledActivity &activity, const QColor &typeColor,
    const AppLocalizations &l10n, bool metric, std::function<void()> onOpen, QWidget *parent)
    : QWidget(parent)
    , _onOpen(std::move(onOpen))
{
    setObjectName(u"agendaActivity_"_s + activity.id);
    setCursor(Qt::PointingHandCursor);
    const ui::Theme &theme = ui::theme();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    row->setSpacing(theme.spacing.sm);
    // A pill without text, sized below into a plain strip.
    QWidget *bar = rowPill(QString(), typeColor, typeColor, theme.text.labelSmall, 2);
    bar->setFixedSize(4, kAgendaBarHeight);
    row->addWidget(bar, 0, Qt::AlignTop);
    // The stretch gives the text the width that the bar and the right column leave.
    row->addLayout(describeAgendaActivity(activity, l10n, metric), 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(theme.spacing.xs);
    if (activity.scheduledTime) {
        // Falls back to the scheduled time as it stands when no range comes out.
        auto *time = new QLabel(activityTimeRange(activity).value_or(*activity.scheduledTime));
        time->setObjectName(u"agendaTime"_s);
        time->setFont(theme.font(theme.text.bodySmall.withWeight(600)));
        keepAccentText(time, theme.colors.primary);
        right->addWidget(time, 0, Qt::AlignRight);
    }
    const QColor status = kanbanActivityStatusColor(activity.status);
    // Both colours are functions that can be called after this constructor has returned, so they
    // hold `status` by value.
    auto *chip = new PillLabel([status] { return ui::withAlpha(status, 0.12); },
        [status] { return readableAccent(status); });
    chip->setObjectName(u"agendaStatus"_s);
    // A copy, so the changed size stays with this chip and does not reach the theme.
    ui::TextStyle chipStyle = theme.text.labelSmall.withWeight(700);
    chipStyle.size = 10;
    chip->setFont(theme.font(chipStyle));
    chip->setText(activityStatusLabel(l10n, activity.status));
    right->addWidget(chip, 0, Qt::AlignRight);
    // Takes up the spare height, so the time and the chip stay at the top beside a tall stack of
    // lines.
    right->addStretch(1);
    row->addLayout(right);
}

void AgendaActivityTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the tile and released outside opens nothing, nor does another button.
    // `_onOpen` is called without a test, so it has to hold a function.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        _onOpen();
    QWidget::mouseReleaseEvent(event);
}
