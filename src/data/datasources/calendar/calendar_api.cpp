/*
 * Defines the calendar, activity, task and daily route endpoints as ApiRow constants and registers
 * them together as the table named calendar. A row holds the HTTP methods, a path template with
 * its placeholders in braces and, for most rows that write, the backend resources the write
 * touches; rows that only read name none. Lists wrapped in movingTheStage belong to writes that
 * can also move a stage. A new endpoint needs both its row and an entry in the registration at the
 * end.
 */
#include "data/datasources/calendar/calendar_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace calendarapi {

// A const at namespace scope is local to its file in C++ unless an earlier declaration makes it
// extern, so a new row also has to be declared in calendar_api.h before other files can use it.
const ApiRow companyActivityTypes { { "GET", "POST" }, u"/company-activity-types"_s,
    { res::companyActivityTypes } };
const ApiRow companyActivityTypeById { { "PATCH", "DELETE" }, u"/company-activity-types/{typeId}"_s,
    { res::companyActivityTypes } };
const ApiRow taskById { { "GET", "PATCH", "DELETE" }, u"/tasks/{taskId}"_s, { res::tasks } };
// Photos and checklist items are addressed by their own id, without the activity in the path, yet
// they belong to an activity, so these writes name activities.
const ApiRow activityPhotoById { { "DELETE" }, u"/activity-photos/{photoId}"_s,
    { res::activities } };
const ApiRow checklistItemToggle { { "POST" }, u"/checklist-items/{itemId}/toggle"_s,
    { res::activities } };
const ApiRow projectActivityPhotos { { "GET" }, u"/projects/{projectId}/activity-photos"_s };
// Reading as well as replacing and deleting share this row; the resource matters for the two
// writes.
const ApiRow dailyRouteById { { "GET", "PUT", "DELETE" }, u"/daily-routes/{routeId}"_s,
    { res::dailyRoutes } };
const ApiRow dailyRouteStop { { "DELETE" }, u"/daily-routes/{routeId}/stops/{stopId}"_s,
    { res::dailyRoutes } };
const ApiRow activityBulkDelete { { "POST" }, u"/activities/bulk-delete"_s, { res::activities } };
// As plain text this path also fits /activities/{activityId} with calendar as the id, and GET is
// allowed on both, so the fixed path needs a row of its own. The same holds for
// /activities/schedule.
const ApiRow activityCalendar { { "GET" }, u"/activities/calendar"_s };
// Creating an activity can move a stage, hence the wrapper; activityById below has it too, while
// bulk delete and the reschedule rows name activities alone.
const ApiRow activities { { "GET", "POST" }, u"/activities"_s,
    res::movingTheStage({ res::activities }) };
const ApiRow activitySchedule { { "GET" }, u"/activities/schedule"_s };
const ApiRow scheduleTemplates { { "GET", "POST" }, u"/schedule-templates"_s,
    { res::scheduleTemplates } };
const ApiRow activityBatchReschedule { { "PATCH" }, u"/activities/batch/reschedule"_s,
    { res::activities } };
// Parsing names no resource although it is a POST; it is the commit below that names activities.
const ApiRow calendarImportParse { { "POST" }, u"/imports/calendar/parse"_s };
const ApiRow calendarImportCommit { { "POST" }, u"/imports/calendar/commit"_s,
    { res::activities } };
// The Google Calendar rows name no resource, not even those that write: the calendar choice, the
// sync settings and the disconnect.
const ApiRow googleCalendarStatus { { "GET" }, u"/google-calendar/status"_s };
const ApiRow googleCalendarCalendars { { "GET", "PUT" }, u"/google-calendar/calendars"_s };
const ApiRow googleCalendarEvents { { "GET" }, u"/google-calendar/events"_s };
const ApiRow googleCalendarSyncSettings { { "PUT" }, u"/google-calendar/sync-settings"_s };
const ApiRow googleCalendarAuthUrl { { "GET" }, u"/google-calendar/auth-url"_s };
const ApiRow googleCalendarDisconnect { { "DELETE" }, u"/google-calendar/disconnect"_s };
const ApiRow tasks { { "GET", "POST" }, u"/tasks"_s, { res::tasks } };
// The fixed paths requested, today and stats stand where taskById has its {taskId}, so none of
// these words can serve as a task id.
const ApiRow requestedTasks { { "GET" }, u"/tasks/requested"_s };
const ApiRow todayTasks { { "GET" }, u"/tasks/today"_s };
const ApiRow taskStats { { "GET" }, u"/tasks/stats"_s };
const ApiRow dailyRoutes { { "GET", "POST" }, u"/daily-routes"_s, { res::dailyRoutes } };
// One path without an id serves reading, creating and removing the feed.
const ApiRow calendarFeed { { "GET", "POST", "DELETE" }, u"/calendar-feed"_s,
    { res::calendarFeed } };
const ApiRow activityById { { "GET", "PUT", "DELETE" }, u"/activities/{activityId}"_s,
    res::movingTheStage({ res::activities }) };
const ApiRow scheduleTemplateById { { "PATCH", "DELETE" }, u"/schedule-templates/{templateId}"_s,
    { res::scheduleTemplates } };
const ApiRow dailyRouteAvailableActivities { { "GET" }, u"/daily-routes/available-activities"_s };
const ApiRow dailyRouteSummary { { "GET" }, u"/daily-routes/summary"_s };
const ApiRow dailyRouteAutoPlan { { "POST" }, u"/daily-routes/auto-plan"_s, { res::dailyRoutes } };
// The last segment is a placeholder, so one row serves several steps. It would also fit complete,
// but this row leaves out the daily routes; a completion has to go through activityCompletion so
// that both resources are named.
const ApiRow activityStep { { "POST" }, u"/activities/{activityId}/{step}"_s,
    res::movingTheStage({ res::activities }) };
// A completion completes the job's stop on the day's routes too.
const ApiRow activityCompletion { { "POST" }, u"/activities/{activityId}/complete"_s,
    res::movingTheStage({ res::activities, res::dailyRoutes }) };
const ApiRow activityNotes { { "PATCH" }, u"/activities/{activityId}/notes"_s,
    { res::activities } };
const ApiRow activityRescheduleCascade { { "POST" },
    u"/activities/{activityId}/reschedule-cascade"_s, { res::activities } };
const ApiRow activityPhotos { { "GET", "POST" }, u"/activities/{activityId}/photos"_s,
    { res::activities } };
// Read-only, so it names no resource; items are added through the longer path of the next row and
// ticked through checklistItemToggle.
const ApiRow activityChecklist { { "GET" }, u"/activities/{activityId}/checklist"_s };
const ApiRow activityChecklistItems { { "POST" }, u"/activities/{activityId}/checklist/items"_s,
    { res::activities } };
const ApiRow activityInternalNotes { { "GET", "POST" },
    u"/activities/{activityId}/internal-notes"_s, { res::activities } };
const ApiRow activityInternalNote { { "PATCH", "DELETE" },
    u"/activities/{activityId}/internal-notes/{noteId}"_s, { res::activities } };
const ApiRow taskPhotos { { "POST" }, u"/tasks/{taskId}/photos"_s, { res::tasks } };
const ApiRow taskComments { { "GET", "POST" }, u"/tasks/{taskId}/comments"_s, { res::tasks } };
const ApiRow taskComment { { "DELETE" }, u"/tasks/{taskId}/comments/{commentId}"_s,
    { res::tasks } };
// Like activityStep, a row for several steps. The reorder and stops paths below fit this template
// as well, but they name the same resource.
const ApiRow dailyRouteStep { { "POST" }, u"/daily-routes/{routeId}/{step}"_s,
    { res::dailyRoutes } };
const ApiRow dailyRouteReorder { { "POST" }, u"/daily-routes/{routeId}/reorder"_s,
    { res::dailyRoutes } };
const ApiRow dailyRouteStops { { "POST" }, u"/daily-routes/{routeId}/stops"_s,
    { res::dailyRoutes } };
// Also fits a step of complete, yet names the routes only. Completing a stop belongs to
// dailyRouteStopCompletion, which adds the activities and the stage.
const ApiRow dailyRouteStopStep { { "POST" }, u"/daily-routes/{routeId}/stops/{stopId}/{step}"_s,
    { res::dailyRoutes } };
// A stop completed completes its job too.
const ApiRow dailyRouteStopCompletion { { "POST" },
    u"/daily-routes/{routeId}/stops/{stopId}/complete"_s,
    res::movingTheStage({ res::dailyRoutes, res::activities }) };

} // namespace calendarapi

namespace {

// Keeps to the order of the definitions above, which makes a forgotten row easy to spot; the
// compiler does not report one. The table takes addresses, which stay valid because the rows have
// static storage duration. It must come after them: within one file such objects are initialised
// in the order of their definitions, so the rows are complete when the registration runs.
const ApiTableRegistration kCalendarApiTable(u"calendar"_s,
    { &calendarapi::companyActivityTypes, &calendarapi::companyActivityTypeById,
        &calendarapi::taskById, &calendarapi::activityPhotoById, &calendarapi::checklistItemToggle,
        &calendarapi::projectActivityPhotos, &calendarapi::dailyRouteById,
        &calendarapi::dailyRouteStop, &calendarapi::activityBulkDelete,
        &calendarapi::activityCalendar, &calendarapi::activities, &calendarapi::activitySchedule,
        &calendarapi::scheduleTemplates, &calendarapi::activityBatchReschedule,
        &calendarapi::calendarImportParse, &calendarapi::calendarImportCommit,
        &calendarapi::googleCalendarStatus, &calendarapi::googleCalendarCalendars,
        &calendarapi::googleCalendarEvents, &calendarapi::googleCalendarSyncSettings,
        &calendarapi::googleCalendarAuthUrl, &calendarapi::googleCalendarDisconnect,
        &calendarapi::tasks, &calendarapi::requestedTasks, &calendarapi::todayTasks,
        &calendarapi::taskStats, &calendarapi::dailyRoutes, &calendarapi::calendarFeed,
        &calendarapi::activityById, &calendarapi::scheduleTemplateById,
        &calendarapi::dailyRouteAvailableActivities, &calendarapi::dailyRouteSummary,
        &calendarapi::dailyRouteAutoPlan, &calendarapi::activityStep,
        &calendarapi::activityCompletion, &calendarapi::activityNotes,
        &calendarapi::activityRescheduleCascade, &calendarapi::activityPhotos,
        &calendarapi::activityChecklist, &calendarapi::activityChecklistItems,
        &calendarapi::activityInternalNotes, &calendarapi::activityInternalNote,
        &calendarapi::taskPhotos, &calendarapi::taskComments, &calendarapi::taskComment,
        &calendarapi::dailyRouteStep, &calendarapi::dailyRouteReorder,
        &calendarapi::dailyRouteStops, &calendarapi::dailyRouteStopStep,
        &calendarapi::dailyRouteStopCompletion });

} // namespace
