// The cascade reschedule: a dry run shows which followers move, the second request moves them.

#include "data/datasources/calendar/calendar_datasource.h"
#include "data/wire/reply_shapes.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/calendar/calendar_api.h"
#include "data/datasources/datasource_request.h"
#include "data/models/calendar/cascade_plan.h"

#include "http/client.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Optional parts are left out when empty, while `dry_run` is written for both true and false, so
// the request always says whether it is a preview or the real move.
Json cascadeBody(const CascadeRequest &request)
{
    Json body = Json::object();
    body["scheduled_date"] = request.newDate;
    if (request.newTime)
        body["scheduled_time"] = *request.newTime;
    body["mode"] = request.mode;
    body["dry_run"] = request.dryRun;
    if (!request.includeConfirmedIds.isEmpty())
        body["include_confirmed_ids"] = jsonio::write(request.includeConfirmedIds);
    if (!request.changeReason.isEmpty())
        body["change_reason"] = request.changeReason.toStdString();
    return body;
}

} // namespace

// Serves both steps: the caller passes `dryRun` true for the preview, then false with the same
// target to carry it out. Both replies are read as a `CascadePlan`. Nothing is remembered between
// the two calls, so the second must repeat the date, mode and confirmed ids.
QCoro::Task<CascadePlan> CalendarDatasource::rescheduleCascade(
    QString activityId, CascadeRequest cascade)
{
    const DatasourceRequest request { "POST",
        calendarapi::activityRescheduleCascade.path(activityId), cascadeBody(cascade) };
    const Json body = co_await send(request);
    co_return replyshape::readRecord<CascadePlan>(body);
}
