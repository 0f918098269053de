/*
 * Groups a day's activities into one row per person and words the texts for each stop.
 * buildPersonBoard filters and groups first, then sorts the stops, then the rows, and colours the
 * rows last, each step relying on the one before. It leaves the board's metric flag and types at
 * their defaults; personStopTexts reads both, so the caller fills them in before asking for texts.
 */
#include "presentation/features/calendar/widgets/person_board.h"

#include "core/utils/person_colors.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/daily_workload.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/features/calendar/widgets/calendar_day_rules.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// 1,048,576 minutes, far beyond the 1440 of a day, so stops without a start time sort after the
// timed ones.
constexpr int kUntimedStopMinutes = 1 << 20;
constexpr QRgb kDefaultPersonColor = 0xFF2196F3;

int stopMinutes(const ScheduledActivity &activity)
{
    return activityStartMinutes(activity).value_or(kUntimedStopMinutes);
}

bool stopsByTime(const ScheduledActivity &a, const ScheduledActivity &b)
{
    return stopMinutes(a) < stopMinutes(b);
}

QList<User> shownAssignees(const ScheduledActivity &activity, const QSet<QString> &personFilter)
{
    const QList<User> assignees = activity.assignees();
    if (personFilter.isEmpty())
        return assignees;
    QList<User> filtered;
    for (const User &user : assignees) {
        if (personFilter.contains(user.id))
            filtered.append(user);
    }
    // An activity that has none of the filtered people keeps its full list of assignees rather
    // than dropping off the board.
    return filtered.isEmpty() ? assignees : filtered;
}

// Code "A1" and client "Kim" give "A1 · Kim"; if one is blank the other stands alone. fromCode is
// written on every path and tells the caller whether the project's own title is still unused.
QString stopTitle(
    const AppLocalizations &l10n, const std::optional<Project> &project, bool *fromCode)
{
    *fromCode = false;
    if (!project)
        return texts::noProject(l10n);
    QStringList parts;
    const QString code = project->code.value_or(QString()).trimmed();
    const QString client = project->client ? project->client->name.trimmed() : QString();
    for (const QString &part : { code, client }) {
        if (!part.isEmpty())
            parts.append(part);
    }
    if (!parts.isEmpty()) {
        *fromCode = true;
        return parts.join(u" · "_s);
    }
    const QString title = project->title.value_or(QString());
    return title.isEmpty() ? texts::noProject(l10n) : title;
}

} // namespace

PersonStopTexts personStopTexts(
    const AppLocalizations &l10n, const ScheduledActivity &activity, const PersonBoard &board)
{
    PersonStopTexts stop;
    stop.time = activityTimeRange(activity).value_or(texts::allDay(l10n));
    stop.type = board.types.scheduledActivityTypeLabel(l10n, activity);
    bool fromCode = false;
    stop.title = stopTitle(l10n, activity.project, &fromCode);
    // fromCode is true only when there is a project, so the optional can be dereferenced here.
    // When the title itself became the heading, this stays empty and the title is not shown twice.
    if (fromCode)
        stop.projectTitle = activity.project->title.value_or(QString());
    stop.address = activity.fullAddress();
    // The activity's own address wins; the project's only fills in for an empty one.
    if (stop.address.isEmpty() && activity.project)
        stop.address = activity.project->fullAddress().value_or(QString());
    if (activity.project && activity.project->latestCountertopDrawing) {
        const double sqft = activitySqft(activity);
        if (sqft > 0)
            stop.squareFeet
                = areaText(sqft, board.metric, l10n, { .squareFeet = 0, .squareMetres = 1 });
    }
    stop.notes = activity.notes.value_or(QString());
    return stop;
}

PersonBoard buildPersonBoard(
    const QList<ScheduledActivity> &activities, const QSet<QString> &personFilter)
{
    PersonBoard board;
    // Holds positions in board.rows, not pointers, because appending can move the rows. The
    // positions are valid only until the rows are sorted below.
    QHash<QString, qsizetype> rowOf;
    for (const ScheduledActivity &activity : activities) {
        if (activity.status == ScheduledActivityStatus::Cancelled)
            continue;
        const QList<User> people = shownAssignees(activity, personFilter);
        // The filter never empties a list that had people, so this means that nobody is assigned
        // at all.
        if (people.isEmpty())
            board.unassigned.append(activity);
        for (const User &user : people) {
            auto found = rowOf.find(user.id);
            if (found == rowOf.end()) {
                found = rowOf.insert(user.id, board.rows.size());
                board.rows.append({ user, {}, {} });
            }
            board.rows[*found].person = user;
            // An activity with several people is copied into each one's row.
            board.rows[*found].stops.append(activity);
        }
    }
    for (PersonBoardRow &row : board.rows)
        std::stable_sort(row.stops.begin(), row.stops.end(), stopsByTime);
    std::stable_sort(board.unassigned.begin(), board.unassigned.end(), stopsByTime);
    // Needs the stops sorted already, so that the first is the earliest. A row is created together
    // with its first stop, so first() has something to return. Equal starts fall back to the name.
    std::stable_sort(
        board.rows.begin(), board.rows.end(), [](const PersonBoardRow &a, const PersonBoardRow &b) {
            const int first = stopMinutes(a.stops.first());
            const int second = stopMinutes(b.stops.first());
            if (first != second)
                return first < second;
            return a.person.name < b.person.name;
        });
    // Collected after the sort, so personColors receives the people in the order the rows are
    // shown.
    QStringList ids;
    for (const PersonBoardRow &row : board.rows)
        ids.append(row.person.id);
    const QHash<QString, QColor> colors = personColors(ids);
    for (PersonBoardRow &row : board.rows)
        row.color = colors.value(row.person.id, QColor::fromRgba(kDefaultPersonColor));
    return board;
}
