#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// The bodies the calendar's writes take: activities, the crew's field steps, tasks,
/// reminders, daily routes and install sign-offs.

/// A position's latitude and longitude in degrees, as a device or a map gives them.
FieldShape latitudeField();
FieldShape longitudeField();

/// An activity booked or changed (POST, PUT and PATCH /activities and /activities/{id}).
const BodyShape &activityBody();
/// An activity's internal note, its attachments sent beside it as a form.
const BodyShape &internalNoteBody();
/// An activity's notes, for the crew and for the office (PATCH /activities/{id}/notes).
const BodyShape &activityNotesBody();
/// A step of the crew's visit that carries nothing but when it was made.
const BodyShape &crewStepBody();
/// A check-in, with the position the crew's device took, offline too.
const BodyShape &checkInBody();
/// A check-out, with the position the crew's device took, offline too.
const BodyShape &checkOutBody();
/// A completion: its check-out's position, the sign-off waived and the project's next stage.
const BodyShape &completionBody();
/// A step of the crew at a route's stop, with when it was made (POST
/// /daily-routes/{id}/stops/{stop}/navigate and /start); its completion, with the sign-off left
/// for later; its skip, with the reason.
const BodyShape &stopStepBody();
const BodyShape &stopCompletionBody();
const BodyShape &stopSkipBody();
/// The client's signature taken on site (POST /activities/{id}/signature).
const BodyShape &signatureBody();
/// An activity moved to another day (POST /activities/{id}/reschedule).
const BodyShape &rescheduleBody();
/// An activity moved with the ones that follow it (POST /activities/{id}/reschedule-cascade).
const BodyShape &cascadeBody();
/// Activities moved at once (PATCH /activities/batch/reschedule).
const BodyShape &batchRescheduleBody();
/// An item added to an activity's checklist.
const BodyShape &checklistItemBody();
/// A tick of a checklist item, with the moment the crew made it.
const BodyShape &checklistTickBody();
/// A sign-off signed or refused by the client (POST /install-sign-offs/{id}/sign).
const BodyShape &signOffSignatureBody();
/// A task made or changed (POST /tasks, PUT and PATCH /tasks/{id}).
const BodyShape &taskBody();
/// A comment on a task, with the people it mentions.
const BodyShape &taskCommentBody();
/// A reminder stored as the reminders' sync stores one (POST /reminders).
const BodyShape &reminderRecordBody();
/// A template of the activities a project's schedule is built from, made or changed (POST
/// /schedule-templates, PATCH /schedule-templates/{id}).
const BodyShape &scheduleTemplateBody();
/// A reminder edited (PUT and PATCH /reminders/{id}).
const BodyShape &reminderChangesBody();
/// A daily route made (POST /daily-routes).
const BodyShape &newRouteBody();
/// A daily route edited (PUT and PATCH /daily-routes/{id}).
const BodyShape &routeChangesBody();
/// A kind of activity of the company's own, beside the built-in ones (POST
/// /company-activity-types), and what changes of one (PATCH /company-activity-types/{id}).
const BodyShape &newCompanyActivityTypeBody();
const BodyShape &companyActivityTypeChangesBody();
/// A sign-off's state put as it stands (PUT /install-sign-offs/{id}); its signing goes through
/// POST /install-sign-offs/{id}/sign.
const BodyShape &signOffStateBody();

} // namespace backend
