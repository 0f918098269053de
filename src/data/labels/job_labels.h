#pragma once

#include "data/models/projects/deadline_reminder.h"

#include <QString>

class AppLocalizations;

// The name of a reminder's kind in the catalogue's language.
QString reminderTypeLabel(ReminderType type, const AppLocalizations &l10n);
// The name of a reminder's delivery state in the catalogue's language.
QString reminderStatusLabel(ReminderStatus status, const AppLocalizations &l10n);
