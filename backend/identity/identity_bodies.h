#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// The bodies of the sign-in, account and preference paths.

/// POST /auth/register: the new account and the device's settings.
const BodyShape &registrationBody();
/// POST /auth/login.
const BodyShape &signInBody();
/// POST /auth/reset-password: the address, the mailed token and the new password.
const BodyShape &passwordResetBody();
/// POST /auth/change-password.
const BodyShape &passwordChangeBody();
/// PUT /auth/profile.
const BodyShape &profileBody();
/// PUT /auth/settings: the user's own settings, one group of notification preferences at a time.
const BodyShape &userSettingsBody();
/// POST /sessions/start: where the application runs.
const BodyShape &trackedSessionBody();
/// PUT /me/preferences/week-schedule.
const BodyShape &weekScheduleBody();
/// PUT /me/preferences/kanban-card: the card's fields in their zones.
const BodyShape &cardFieldsBody();
/// PUT /me/preferences/project-table: the table's columns.
const BodyShape &tableColumnsBody();
/// PUT /me/preferences/workspace-tabs: the tabs left open.
const BodyShape &workspaceTabsBody();

} // namespace backend
