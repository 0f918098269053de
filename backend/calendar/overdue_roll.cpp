/*
 * Brings overdue activities forward to today by rewriting their date in the records. The company's
 * settings choose the types, and each listed activity is then tested for type, status and date. A
 * second run on the same day changes nothing, since a moved activity is no longer before today.
 */
#include "backend/calendar/overdue_roll.h"

#include "backend/projects/stage_plans.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"

#include <QDate>

#include <set>
#include <string>

namespace backend {

namespace {

// The activity types the company's calendar settings roll forward; none when it set none.
std::set<std::string> rolledTypes(Database &db, std::int64_t companyId)
{
    std::set<std::string> types;
    const Json calendar
        = loadCompanyDocument(db, companyId, "settings/calendar").value_or(Json::object());
    for (const Json &type : calendar.value("roll_overdue_types", Json::array())) {
        // Entries that are not text are passed over.
        if (type.is_string())
            types.insert(type.get<std::string>());
    }
    return types;
}

bool isFinished(const Json &activity)
{
    // An activity without a status counts as scheduled, so it can roll.
    const std::string status = activity.value("status", std::string("scheduled"));
    return status == "completed" || status == "cancelled";
}

} // namespace

void rollOverdueActivities(Database &db, Records &records, std::int64_t companyId)
{
    const std::set<std::string> types = rolledTypes(db, companyId);
    if (types.empty())
        return;
    const std::string today = companyToday(db, companyId).toString(Qt::ISODate).toStdString();
    const RecordScope scope { companyId, "activities", std::nullopt };
    ListQuery all;
    all.limit = 100000;
    for (const Json &activity : records.list(scope, all).items) {
        const Json date = activity.value("scheduled_date", Json());
        if (!date.is_string() || isFinished(activity)
            || !types.contains(activity.value("type", std::string())))
            continue;
        // The first ten characters are the day, so a time after it is ignored. Days as yyyy-MM-dd
        // compare as text in date order.
        const std::string day = date.get<std::string>().substr(0, 10);
        if (day >= today)
            continue;
        Json changes { { "scheduled_date", today } };
        const Json rolledFrom = activity.value("rolled_from_date", Json());
        // Set on the first roll only: an activity of 2027-01-04 moved on the 5th and again on the
        // 6th still says 2027-01-04.
        if (rolledFrom.is_null())
            changes["rolled_from_date"] = day;
        records.update(scope, recordId(activity), changes);
    }
}

} // namespace backend
