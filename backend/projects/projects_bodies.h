#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// The bodies the projects' writes take: the project record, its stage moves, phases,
/// checklist, estimates and punch list, the kanban stages, contracts and the
/// visualizer's sessions.

/// A project made or changed as JSON (POST /projects, PUT and PATCH /projects/{id}): the
/// record as the application writes it, what the server adds on reading included.
const BodyShape &projectBody();
/// A project moved to another stage (PATCH and PUT /projects/{id}/stage).
const BodyShape &stageMoveBody();
/// A project moved within its column, or into another stage at a place (/projects/{id}/reorder).
const BodyShape &reorderBody();
/// The phases a project is split into (POST /projects/{id}/phases).
const BodyShape &phaseSplitBody();
/// A phase changed (PUT and PATCH /phases/{id}).
const BodyShape &phaseBody();
/// The project's checklist of a countertop job (PUT /projects/{id}/checklist).
const BodyShape &checklistBody();
/// The template's items added to a project's checklist (POST .../checklist/apply-template).
const BodyShape &checklistTemplateBody();
/// An item of the shop's own added to a project's checklist.
const BodyShape &customChecklistItemBody();
/// A requirement of the project's stage skipped, or marked to be met without scheduling.
const BodyShape &requirementSkipBody();
/// An invoice of the amount asked for, sent to pay online (POST .../send-payment-link).
const BodyShape &paymentLinkBody();
/// An estimate made or changed (POST /projects/{id}/estimates, PUT and PATCH
/// /project-estimates/{id}).
const BodyShape &estimateBody();
/// A payment recorded against an estimate (POST /project-estimates/{id}/payments).
const BodyShape &estimatePaymentBody();
/// An item added to a project's punch list.
const BodyShape &punchItemBody();
/// A punch list item changed or closed.
const BodyShape &punchItemChangesBody();
/// A window of design time on a project (POST /projects/{id}/design-time).
const BodyShape &designTimeBody();
/// A stage made or changed (POST /kanban-stages, PUT and PATCH /kanban-stages/{id}).
const BodyShape &kanbanStageBody();
/// What a stage's notice would say for a project (POST /kanban-stages/{id}/notification-preview).
const BodyShape &notificationPreviewBody();
/// A contract made for a project from one of the company's templates (POST /contracts).
const BodyShape &contractBody();
/// A contract changed as its signing leaves it (PUT /contracts/{id}).
const BodyShape &contractChangesBody();
/// A template of the company's contracts, made or changed (POST /contract-templates, PUT
/// /contract-templates/{id}).
const BodyShape &contractTemplateBody();
/// A type of project, made or changed (POST /project-types, PUT /project-types/{id}).
const BodyShape &projectTypeBody();
/// A visualizer photo session opened on a project (POST /visualizer/photo-sessions).
const BodyShape &visualizerSessionBody();

} // namespace backend
