#pragma once

#include "core/network/api_row.h"

/// The backend operations of activities, tasks, schedule templates, daily routes, calendar feeds,
/// imports and Google Calendar.
namespace calendarapi {

/// The activity types a company defined itself.
extern const ApiRow companyActivityTypes;
extern const ApiRow companyActivityTypeById;
extern const ApiRow taskById;
extern const ApiRow activityPhotoById;
extern const ApiRow checklistItemToggle;
extern const ApiRow projectActivityPhotos;
/// `action` is the code's own fixed path below the route ("start", "reorder", "stops").
extern const ApiRow dailyRouteById;
extern const ApiRow dailyRouteStop;
extern const ApiRow activityBulkDelete;
extern const ApiRow activityCalendar;
extern const ApiRow activities;
extern const ApiRow activitySchedule;
extern const ApiRow scheduleTemplates;
extern const ApiRow activityBatchReschedule;
extern const ApiRow calendarImportParse;
extern const ApiRow calendarImportCommit;
extern const ApiRow googleCalendarStatus;
extern const ApiRow googleCalendarCalendars;
extern const ApiRow googleCalendarEvents;
extern const ApiRow googleCalendarSyncSettings;
extern const ApiRow googleCalendarAuthUrl;
extern const ApiRow googleCalendarDisconnect;
extern const ApiRow tasks;
extern const ApiRow requestedTasks;
extern const ApiRow todayTasks;
extern const ApiRow taskStats;
extern const ApiRow dailyRoutes;
extern const ApiRow calendarFeed;
extern const ApiRow activityById;
extern const ApiRow scheduleTemplateById;
extern const ApiRow dailyRouteAvailableActivities;
extern const ApiRow dailyRouteSummary;
extern const ApiRow dailyRouteAutoPlan;
/// A field step on the activity ("check-in", "complete"), the word chosen by the caller.
extern const ApiRow activityStep;
extern const ApiRow activityCompletion;
extern const ApiRow activityNotes;
extern const ApiRow activityRescheduleCascade;
extern const ApiRow activityPhotos;
extern const ApiRow activityChecklist;
extern const ApiRow activityChecklistItems;
extern const ApiRow activityInternalNotes;
extern const ApiRow activityInternalNote;
extern const ApiRow taskPhotos;
extern const ApiRow taskComments;
extern const ApiRow taskComment;
/// A step of the route ("start", "complete", "optimize"), the word chosen by the caller.
extern const ApiRow dailyRouteStep;
extern const ApiRow dailyRouteReorder;
extern const ApiRow dailyRouteStops;
/// A step of one stop ("arrive", "complete", "skip"), the word chosen by the caller.
extern const ApiRow dailyRouteStopStep;
extern const ApiRow dailyRouteStopCompletion;

} // namespace calendarapi
