#pragma once

#include "data/models/calendar/scheduled_activity_enums.h"
#include "data/models/projects/project_checklist.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

// The project checklist's categories that concern a kind of visit, the one new items get first;
// empty for the kinds that see every item.
[[nodiscard]] QStringList relatedChecklistCategories(ScheduledActivityType type);

// The custom items a visit of this kind shows, ignored ones included, in the checklist's order.
[[nodiscard]] QList<CustomChecklistItem> relatedChecklistItems(
    const std::optional<ProjectChecklist> &checklist, ScheduledActivityType type);

// Done and counted items of the shown ones: ignored items count for neither.
struct RelatedChecklistProgress {
    int done = 0;
    int counted = 0;

    [[nodiscard]] double fraction() const { return counted == 0 ? 0.0 : double(done) / counted; }
    [[nodiscard]] bool complete() const { return counted > 0 && done == counted; }
};
[[nodiscard]] RelatedChecklistProgress relatedChecklistProgress(
    const QList<CustomChecklistItem> &items);

// Who ignored or completed the item and when, in local time; empty when nobody is named.
[[nodiscard]] QString relatedChecklistDetail(
    const CustomChecklistItem &item, const AppLocalizations &l10n);
