#pragma once

#include "data/models/identity/user_settings.h"
#include "data/models/projects/job_workflow_settings.h"
#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/project_checklist.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

/// The category key of an item; none counts as "other".
[[nodiscard]] QString checklistCategoryKey(const CustomChecklistItem &item);
/// The categories of the items in the order of their chips: those tied to a kanban stage in the
/// stages' order, then those the company listed in its order, then the rest as they first occur;
/// "other" last.
[[nodiscard]] QStringList checklistCategoryKeys(const QList<CustomChecklistItem> &items,
    const JobWorkflowSettings &settings, const QList<KanbanStage> &stages);
/// "Measure", "Manufacturer order", "Installation", "Other", else the key's words capitalised.
[[nodiscard]] QString customItemCategoryLabel(const QString &key, const AppLocalizations &l10n);
/// "Deposit Received", "Material Ordered", "Material Received" and "Remove Existing Counter":
/// the name of a fixed item by its key; none for any other key.
[[nodiscard]] std::optional<QString> fixedChecklistItemLabel(
    const QString &key, const AppLocalizations &l10n);
/// "Ann ticked Material Ordered": who ticked or cleared which item, the names in bold, as rich
/// text with every name escaped; a fixed item named in the user's language.
[[nodiscard]] QString checklistHistoryText(
    const ChecklistHistoryEntry &entry, const AppLocalizations &l10n);
/// The colour of a "#RRGGBB", "RRGGBB" or "AARRGGBB" text; none for anything else.
[[nodiscard]] std::optional<QColor> checklistColor(const std::optional<QString> &text);
/// "Just now", "12m", "5h", "3d", else the date: how long ago an ISO-8601 moment was; empty when
/// the text does not read as a moment.
[[nodiscard]] QString checklistRelativeTime(
    const QString &moment, const QDateTime &now, const AppLocalizations &l10n);
/// The short numeric date of a moment as it stands, not moved to local time (a deadline).
[[nodiscard]] QString checklistDate(const DateTime &moment, const AppLocalizations &l10n);
/// "08:05", "Yesterday 08:05", "3d days ago", else the date: when an item was done.
[[nodiscard]] QString checklistDoneTime(
    const DateTime &moment, const QDateTime &now, const AppLocalizations &l10n);
/// "Today 08:05", "Yesterday 08:05", "3d days ago", else the date and time: a history entry's time.
[[nodiscard]] QString checklistHistoryTime(
    const DateTime &moment, const QDateTime &now, const AppLocalizations &l10n);
/// What keeps the checklist from production, in order; the ignored fixed items left out.
[[nodiscard]] QStringList checklistPendingItems(
    const ProjectChecklist &checklist, const AppLocalizations &l10n);
/// The room's area with one decimal: square metres when the user measures in metric, else square
/// feet, the application's default for a user without settings.
[[nodiscard]] QString checklistArea(
    double sqft, const std::optional<UserSettings> &settings, const AppLocalizations &l10n);
