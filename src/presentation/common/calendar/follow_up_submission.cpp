/*
 * Builds the JSON bodies for what follows an activity with pending issues: the task, the return
 * visit and the paperwork release, plus the name an uploaded photo gets. The builders are pure
 * functions over the user's input and send nothing themselves. Free text is trimmed and an empty
 * description or note is left out as a key, while people and dates pass through the two helpers at
 * the top so that they read alike in the bodies.
 */
#include "presentation/common/calendar/follow_up_submission.h"

#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/tasks/task_display.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The ids that read as whole numbers; the backend keeps people by number.
Json integerIds(const QStringList &ids)
{
    // Starting from an explicit array keeps the result `[]` when no id parses; a default Json
    // would be null.
    Json numbers = Json::array();
    for (const QString &id : ids) {
        bool ok = false;
        const qlonglong number = id.trimmed().toLongLong(&ok);
        // Ids that fail to parse are skipped: " 12 ", "x7", "30" gives [12, 30].
        if (ok)
            numbers.push_back(number);
    }
    return numbers;
}

std::string wireDate(QDate day)
{
    return day.toString(u"yyyy-MM-dd"_s).toStdString();
}

} // namespace

Json followUpTaskFields(const ScheduledActivity &activity, const FollowUpInput &input)
{
    Json fields { { "title", input.title.trimmed().toStdString() } };
    const QString problem = input.problem.trimmed();
    if (!problem.isEmpty())
        fields["description"] = problem.toStdString();
    fields["priority"] = taskPriorityName(input.priority).toStdString();
    fields["status"] = "pending";
    fields["source_type"] = "manual";
    fields["source_action"] = "follow_up";
    if (activity.projectId)
        fields["project_id"] = activity.projectId->toStdString();
    if (!input.assigneeIds.isEmpty())
        fields["assigned_to_ids"] = integerIds(input.assigneeIds);
    if (input.dueDate)
        fields["due_date"] = wireDate(*input.dueDate);
    const std::string type = activity.typeKeyOrName().toStdString();
    fields["metadata"] = Json { { "activity_id", activity.id.toStdString() },
        { "activity_type", type }, { "activity_title", type } };
    return fields;
}

Json returnVisitFields(const QString &projectId, const FollowUpInput &input, QDate day)
{
    Json fields { { "project_id", projectId.toStdString() }, { "type", "repair" },
        { "scheduled_date", wireDate(day) }, { "status", "scheduled" } };
    const QString notes = input.problem.trimmed();
    if (!notes.isEmpty())
        fields["notes"] = notes.toStdString();
    if (!input.assigneeIds.isEmpty())
        fields["participant_ids"] = integerIds(input.assigneeIds);
    fields["force_schedule"] = true;
    return fields;
}

Json paperworkReleaseFields(
    const QString &projectId, const QString &taskTitle, const QString &problem, QDate day)
{
    const QString trimmed = problem.trimmed();
    // The title always leads: "Fix sink" with " leak " becomes "Fix sink", an empty line, then
    // "leak"; a blank problem leaves the title alone.
    const QString notes = trimmed.isEmpty() ? taskTitle : taskTitle + u"\n\n"_s + trimmed;
    return Json { { "project_id", projectId.toStdString() }, { "type", "paperwork_released" },
        { "scheduled_date", wireDate(day) }, { "status", "scheduled" },
        { "notes", notes.toStdString() }, { "force_schedule", true } };
}

QString uploadFileName(const QString &path)
{
    // Either separator: the folders a file came from stay on this machine.
    const qsizetype last = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    // Without a separator `last` is -1, so the whole path is the name; in "C:\pics\a.jpg" it is 7
    // and "a.jpg" remains.
    return path.mid(last + 1);
}
