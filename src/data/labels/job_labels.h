#pragma once

#include "data/models/projects/deadline_reminder.h"
#include "data/models/projects/project_checklist.h"

#include <QString>

class AppLocalizations;

// The name of a reminder's kind in the catalogue's language.
QString reminderTypeLabel(ReminderType type, const AppLocalizations &l10n);
// The name of a reminder's delivery state in the catalogue's language.
QString reminderStatusLabel(ReminderStatus status, const AppLocalizations &l10n);
// The kind of room of a project's checklist in the catalogue's language.
QString roomTypeLabel(RoomType type, const AppLocalizations &l10n);
