/*
 * Counts the scheduled work still open in a period, in total and by kind. One pass over the
 * activities drops those that are finished, hidden from a restricted member or outside the period,
 * and tallies the rest; the tallies then become labelled rows. The records, the language of the
 * labels, the time zone and today's date all come from the same ReportSources.
 */
#include "backend/reports/activity_report.h"

#include "backend/quotes/sales_support.h"
#include "backend/reports/report_words.h"
#include "backend/team/activity_rights.h"

#include <algorithm>
#include <map>

namespace backend {

namespace {

// Only these two statuses end an activity; one with any other text still counts as pending.
bool isDoneOrCancelled(const Json &activity)
{
    const std::string status = textOf(activity, "status");
    return status == "completed" || status == "cancelled";
}

// The built-in kinds by the names the calendar gives them; a company's own kind by its name.
std::string activityTypeLabel(ReportSources &sources, const std::string &type)
{
    const ReportWords &w = reportWordsFor(sources.languageTag());
    const std::map<std::string, std::string> builtIn
        = { { "template", w.measure }, { "fabrication", w.manufacturerOrder },
              { "layout", w.layout }, { "install", w.installation }, { "invoice", w.billing },
              { "repair", w.repair }, { "delivery", w.delivery }, { "appointment", w.appointment },
              { "measurement", w.measurement }, { "inspection", w.inspection },
              { "removal", w.removal }, { "pickup", w.pickup }, { "estimate", w.estimate } };
    // The built-in kinds are tried first, so a company's own kind with the key "repair" still
    // reads as the built-in word.
    if (const auto found = builtIn.find(type); found != builtIn.end())
        return found->second;
    for (const Json &kind : sources.all("company-activity-types")) {
        if (textOf(kind, "key") == type && !textOf(kind, "name").empty())
            return textOf(kind, "name");
    }
    // A key found in neither place, or whose company kind has no name, serves as its own label.
    return type;
}

} // namespace

Json pendingActivities(
    ReportSources &sources, const ReportPeriod &period, DaySpan &span, const Session &session)
{
    const bool ownOnly = seesOnlyAssignedActivities(session);
    std::int64_t pending = 0;
    std::int64_t overdue = 0;
    std::map<std::string, std::int64_t> byType;
    for (const Json &activity : sources.all("activities")) {
        if (isDoneOrCancelled(activity) || (ownOnly && !isOwnActivity(session, activity)))
            continue;
        const QDate day = dayIn(activity.value("scheduled_date", Json()), sources.zone());
        if (!period.holds(day))
            continue;
        span.add(day);
        ++pending;
        // The comparison adds 1 when true. An activity due today is pending but not yet overdue.
        overdue += day < sources.today();
        ++byType[textOf(activity, "type")];
    }
    std::vector<std::pair<std::string, std::int64_t>> types(byType.begin(), byType.end());
    // The map yields its keys in order and a stable sort keeps that order among ties: delivery 3,
    // install 5 and repair 3 come out as install, delivery, repair.
    std::stable_sort(types.begin(), types.end(),
        [](const auto &a, const auto &b) { return a.second > b.second; });
    Json rows = Json::array();
    for (const auto &[type, count] : types) {
        // An activity of no kind leaves the row's kind to the reader's word for none.
        Json row = type.empty()
            ? Json::object()
            : Json { { "type", type }, { "label", activityTypeLabel(sources, type) } };
        row["count"] = count;
        rows.push_back(std::move(row));
    }
    return Json { { "total_pending", pending }, { "overdue", overdue },
        { "by_type", std::move(rows) } };
}

} // namespace backend
