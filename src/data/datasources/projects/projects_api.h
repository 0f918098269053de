/*
 * Declares the rows that data sources use to build their request paths, each defined once in the
 * matching source file. A `const` object at namespace scope is private to its source file unless
 * declared `extern` first, so the defining file must include this header or linking fails.
 * Initialization order between source files is not fixed, so a static initializer elsewhere must
 * not count on a row being ready.
 */
#pragma once

#include "core/network/api_row.h"

/// The backend operations of projects, their stages, phases, checklists, contracts, reminders and
/// visualizer sessions.
namespace projectsapi {

extern const ApiRow projectById;
extern const ApiRow projectSummary;
extern const ApiRow projectDetailsBundle;
extern const ApiRow projectContracts;
extern const ApiRow contracts;
extern const ApiRow contractTemplates;
extern const ApiRow contractById;
extern const ApiRow projectAddNote;
extern const ApiRow projectUpdateStage;
extern const ApiRow projectSkipStageRequirement;
extern const ApiRow projectReorder;
extern const ApiRow projectGenerateCode;
extern const ApiRow projectJobHeaderPdf;
extern const ApiRow projectTypeById;
extern const ApiRow kanbanStages;
extern const ApiRow kanbanStagesReorder;
extern const ApiRow kanbanStagesResetDefaults;
extern const ApiRow kanbanStagesTrashed;
extern const ApiRow kanbanAutoActionTypes;
extern const ApiRow kanbanWorkflowEmailTemplates;
extern const ApiRow kanbanStageById;
extern const ApiRow kanbanStageRestore;
extern const ApiRow kanbanStageNotificationPreview;
extern const ApiRow projectStagePreview;
extern const ApiRow projectTravelInfo;
extern const ApiRow projectPhases;
extern const ApiRow phaseById;
extern const ApiRow activityInstallSignOff;
extern const ApiRow installSignOffSign;
extern const ApiRow projectPunchItems;
// `path()` takes the project id first, then the item id, following the order in the template.
extern const ApiRow projectPunchItemById;
extern const ApiRow reminderById;
extern const ApiRow reminderCancel;
extern const ApiRow reminderReschedule;
extern const ApiRow visualizerPhotoSessionById;
extern const ApiRow installSignOffs;
extern const ApiRow visualizerPhotoSessions;
// Has no placeholder, so `path()` takes no argument; the same row serves listing and creating.
extern const ApiRow projectTypes;
extern const ApiRow projectTypeReorder;
extern const ApiRow projects;
extern const ApiRow projectPendingWarnings;
extern const ApiRow reminders;
extern const ApiRow reminderSummary;
extern const ApiRow contractSignedPdf;
/// Sends the contract ("send") or sends it again ("resend").
extern const ApiRow contractDelivery;
extern const ApiRow projectChecklist;
extern const ApiRow projectChecklistApplyTemplate;
// Needs the project id and the item's key, in that order.
extern const ApiRow projectChecklistToggle;
extern const ApiRow projectChecklistItemIgnore;
extern const ApiRow projectChecklistCustomItems;
extern const ApiRow projectChecklistCustomItem;
// Needs the project id and the custom item's id, not a key.
extern const ApiRow projectChecklistCustomItemOption;
extern const ApiRow projectChecklistCustomItemToggle;
extern const ApiRow projectChecklistCustomItemIgnore;

} // namespace projectsapi
