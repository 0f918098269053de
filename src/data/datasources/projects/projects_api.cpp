/*
 * Defines one `ApiRow` per backend path of the projects area: the HTTP methods it lists, the path
 * with its `{...}` placeholders, and the resources tied to it. Data sources call `path()` on a row
 * with the placeholder values in order and request the result. Rows that list only GET name no
 * resources, while rows with a writing method do, except the two previews. The last statement
 * hands the address of each row to one static registration, so a new row needs a definition here,
 * a declaration in the header and an entry in that list.
 */
#include "data/datasources/projects/projects_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace projectsapi {

// A write naming another stage moves the project as the board does.
const ApiRow projectById { { "GET", "PUT", "PATCH", "DELETE" }, u"/projects/{projectId}"_s,
    res::movingTheStage({}) };
const ApiRow projectSummary { { "GET" }, u"/projects/{projectId}/summary"_s };
const ApiRow projectDetailsBundle { { "GET" }, u"/projects/{projectId}/details-bundle"_s };
const ApiRow projectContracts { { "GET" }, u"/projects/{projectId}/contracts"_s };
// One row serves both listing and creating, so the resource list belongs to the path, not to a
// single method. Projects are named beside contracts here and in `contractById`.
const ApiRow contracts { { "GET", "POST" }, u"/contracts"_s, { res::contracts, res::projects } };
const ApiRow contractTemplates { { "GET" }, u"/kanban-stages/contract-templates"_s };
const ApiRow contractById { { "GET", "DELETE" }, u"/contracts/{contractId}"_s,
    { res::contracts, res::projects } };
const ApiRow projectAddNote { { "POST" }, u"/projects/{projectId}/notes"_s, { res::projects } };
// Takes its resources from `movingTheStage`, as `projectById` and `projectReorder` do, so what a
// stage move touches is kept in one place. The empty braces add nothing to that set.
const ApiRow projectUpdateStage { { "PATCH" }, u"/projects/{projectId}/stage"_s,
    res::movingTheStage({}) };
const ApiRow projectSkipStageRequirement { { "PUT" },
    u"/projects/{projectId}/stage-requirements/skip"_s, { res::projects } };
const ApiRow projectReorder { { "PATCH" }, u"/projects/{projectId}/reorder"_s,
    res::movingTheStage({}) };
const ApiRow projectGenerateCode { { "POST" }, u"/projects/{projectId}/generate-code"_s,
    { res::projects } };
const ApiRow projectJobHeaderPdf { { "GET" }, u"/projects/{projectId}/job-header-pdf"_s };
// `/project-types/reorder` also fits this template, but that row lists only POST and this one only
// PUT and DELETE, so method and path together still name a single row.
const ApiRow projectTypeById { { "PUT", "DELETE" }, u"/project-types/{projectTypeId}"_s,
    { res::projectTypes } };
const ApiRow kanbanStages { { "GET", "POST" }, u"/kanban-stages"_s, { res::kanbanStages } };
const ApiRow kanbanStagesReorder { { "POST" }, u"/kanban-stages/reorder"_s, { res::kanbanStages } };
const ApiRow kanbanStagesResetDefaults { { "POST" }, u"/kanban-stages/reset-defaults"_s,
    { res::kanbanStages } };
const ApiRow kanbanStagesTrashed { { "GET" }, u"/kanban-stages/trashed"_s };
const ApiRow kanbanAutoActionTypes { { "GET" }, u"/kanban-stages/auto-action-types"_s };
const ApiRow kanbanWorkflowEmailTemplates { { "GET" },
    u"/kanban-stages/workflow-email-templates"_s };
// Fixed paths such as `/kanban-stages/reorder` and `/kanban-stages/trashed` fit this template too.
// They use POST or GET, so adding either method here would make two rows fit the same request.
const ApiRow kanbanStageById { { "PATCH", "DELETE" }, u"/kanban-stages/{stageId}"_s,
    { res::kanbanStages } };
// Names the trash besides the stages, because a restored stage leaves one list and enters the
// other.
const ApiRow kanbanStageRestore { { "POST" }, u"/kanban-stages/{stageId}/restore"_s,
    { res::kanbanStages, res::kanbanStageTrash } };
// A POST that names no resource: it asks for a preview, so no list is tied to it.
// `projectStagePreview` is the other such row.
const ApiRow kanbanStageNotificationPreview { { "POST" },
    u"/kanban-stages/{stageId}/notification-preview"_s };
const ApiRow projectStagePreview { { "POST" }, u"/projects/{projectId}/stage-preview"_s };
const ApiRow projectTravelInfo { { "GET" }, u"/projects/{projectId}/travel-info"_s };
const ApiRow projectPhases { { "GET", "POST" }, u"/projects/{projectId}/phases"_s,
    { res::projects } };
// The path carries no project id, yet the row names projects, as `projectPhases` does. A caller
// needs only the phase id to build it.
const ApiRow phaseById { { "PATCH", "DELETE" }, u"/phases/{phaseId}"_s, { res::projects } };
const ApiRow activityInstallSignOff { { "GET" }, u"/activities/{activityId}/install-sign-off"_s };
// The sign-off rows that can write name activities; no separate sign-off resource appears in this
// table.
const ApiRow installSignOffSign { { "POST" }, u"/install-sign-offs/{signOffId}/sign"_s,
    { res::activities } };
const ApiRow projectPunchItems { { "GET", "POST" }, u"/projects/{projectId}/punch-items"_s,
    { res::punchItems } };
// Two placeholders, filled from left to right: project 7 and item 3 give
// `/projects/7/punch-items/3`. Swapping the arguments still compiles, since both ids are strings.
const ApiRow projectPunchItemById { { "PUT", "DELETE" },
    u"/projects/{projectId}/punch-items/{itemId}"_s, { res::punchItems } };
const ApiRow reminderById { { "PUT", "DELETE" }, u"/reminders/{reminderId}"_s, { res::reminders } };
const ApiRow reminderCancel { { "POST" }, u"/reminders/{reminderId}/cancel"_s, { res::reminders } };
const ApiRow reminderReschedule { { "POST" }, u"/reminders/{reminderId}/reschedule"_s,
    { res::reminders } };
const ApiRow visualizerPhotoSessionById { { "DELETE" },
    u"/visualizer/photo-sessions/{photoSessionId}"_s, { res::visualizerSessions } };
const ApiRow installSignOffs { { "GET", "POST" }, u"/install-sign-offs"_s, { res::activities } };
const ApiRow visualizerPhotoSessions { { "GET", "POST" }, u"/visualizer/photo-sessions"_s,
    { res::visualizerSessions } };
const ApiRow projectTypes { { "GET", "POST" }, u"/project-types"_s, { res::projectTypes } };
const ApiRow projectTypeReorder { { "POST" }, u"/project-types/reorder"_s, { res::projectTypes } };
const ApiRow projects { { "GET", "POST" }, u"/projects"_s, { res::projects } };
// A GET on this path also has the shape of `projectById`, with `pending-warnings` in the place of
// the id. Here that segment is fixed, so `path()` is called without arguments.
const ApiRow projectPendingWarnings { { "GET" }, u"/projects/pending-warnings"_s };
const ApiRow reminders { { "GET" }, u"/reminders"_s };
const ApiRow reminderSummary { { "GET" }, u"/reminders/summary"_s };
const ApiRow contractSignedPdf { { "GET" }, u"/contracts/{contractId}/signed-pdf"_s };
// The last segment is a placeholder, so one row covers more than one action: contract 12 with
// `send` gives `/contracts/12/send`. Contracts are passed to `movingTheStage` because a delivery
// touches them on top of what a stage move does.
const ApiRow contractDelivery { { "POST" }, u"/contracts/{contractId}/{action}"_s,
    res::movingTheStage({ res::contracts }) };
// Checklist rows name both checklists and projects, down to the last one in this table. A new
// checklist row should keep the pair.
const ApiRow projectChecklist { { "GET", "PUT" }, u"/projects/{projectId}/checklist"_s,
    { res::checklists, res::projects } };
const ApiRow projectChecklistApplyTemplate { { "POST" },
    u"/projects/{projectId}/checklist/apply-template"_s, { res::checklists, res::projects } };
// The placeholder is an item's `{key}`, whereas the custom item rows below take an `{itemId}`; the
// two are not interchangeable.
const ApiRow projectChecklistToggle { { "POST" }, u"/projects/{projectId}/checklist/toggle/{key}"_s,
    { res::checklists, res::projects } };
const ApiRow projectChecklistItemIgnore { { "POST" },
    u"/projects/{projectId}/checklist/items/{key}/ignore"_s, { res::checklists, res::projects } };
const ApiRow projectChecklistCustomItems { { "POST" },
    u"/projects/{projectId}/checklist/custom-items"_s, { res::checklists, res::projects } };
const ApiRow projectChecklistCustomItem { { "DELETE" },
    u"/projects/{projectId}/checklist/custom-items/{itemId}"_s,
    { res::checklists, res::projects } };
const ApiRow projectChecklistCustomItemOption { { "POST" },
    u"/projects/{projectId}/checklist/custom-items/{itemId}/option"_s,
    { res::checklists, res::projects } };
const ApiRow projectChecklistCustomItemToggle { { "POST" },
    u"/projects/{projectId}/checklist/custom-items/{itemId}/toggle"_s,
    { res::checklists, res::projects } };
const ApiRow projectChecklistCustomItemIgnore { { "POST" },
    u"/projects/{projectId}/checklist/custom-items/{itemId}/ignore"_s,
    { res::checklists, res::projects } };

} // namespace projectsapi

namespace {

// No other code here reads this object; it exists for its constructor, which runs during static
// initialization. Objects of one source file are built in the order they are defined, so the rows
// must stay above it. It receives pointers, which remain valid because the rows have static
// storage. A row missing from this list still compiles and still gives paths, but the registration
// never receives it.
const ApiTableRegistration kProjectsApiTable(u"projects"_s,
    { &projectsapi::projectById, &projectsapi::projectSummary, &projectsapi::projectDetailsBundle,
        &projectsapi::projectContracts, &projectsapi::contracts, &projectsapi::contractTemplates,
        &projectsapi::contractById, &projectsapi::projectAddNote, &projectsapi::projectUpdateStage,
        &projectsapi::projectSkipStageRequirement, &projectsapi::projectReorder,
        &projectsapi::projectGenerateCode, &projectsapi::projectJobHeaderPdf,
        &projectsapi::projectTypeById, &projectsapi::kanbanStages,
        &projectsapi::kanbanStagesReorder, &projectsapi::kanbanStagesResetDefaults,
        &projectsapi::kanbanStagesTrashed, &projectsapi::kanbanAutoActionTypes,
        &projectsapi::kanbanWorkflowEmailTemplates, &projectsapi::kanbanStageById,
        &projectsapi::kanbanStageRestore, &projectsapi::kanbanStageNotificationPreview,
        &projectsapi::projectStagePreview, &projectsapi::projectTravelInfo,
        &projectsapi::projectPhases, &projectsapi::phaseById, &projectsapi::activityInstallSignOff,
        &projectsapi::installSignOffSign, &projectsapi::projectPunchItems,
        &projectsapi::projectPunchItemById, &projectsapi::reminderById,
        &projectsapi::reminderCancel, &projectsapi::reminderReschedule,
        &projectsapi::visualizerPhotoSessionById, &projectsapi::installSignOffs,
        &projectsapi::visualizerPhotoSessions, &projectsapi::projectTypes,
        &projectsapi::projectTypeReorder, &projectsapi::projects,
        &projectsapi::projectPendingWarnings, &projectsapi::reminders,
        &projectsapi::reminderSummary, &projectsapi::contractSignedPdf,
        &projectsapi::contractDelivery, &projectsapi::projectChecklist,
        &projectsapi::projectChecklistApplyTemplate, &projectsapi::projectChecklistToggle,
        &projectsapi::projectChecklistItemIgnore, &projectsapi::projectChecklistCustomItems,
        &projectsapi::projectChecklistCustomItem, &projectsapi::projectChecklistCustomItemOption,
        &projectsapi::projectChecklistCustomItemToggle,
        &projectsapi::projectChecklistCustomItemIgnore });

} // namespace
