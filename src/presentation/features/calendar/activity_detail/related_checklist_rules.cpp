#include "presentation/features/calendar/activity_detail/related_checklist_rules.h"

#include "core/utils/time/date_format_context.h"
#include "core/utils/time/date_time.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"

using namespace Qt::StringLiterals;
using Type = ScheduledActivityType;

namespace {

QString relatedChecklistStamp(const QDateTime &moment, const AppLocalizations &l10n)
{
    const auto format = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
    return format.formatDateTime(moment.toLocalTime());
}

bool hasNamedPerson(const std::optional<QString> &name)
{
    return name && !name->trimmed().isEmpty();
}

} // namespace

QStringList relatedChecklistCategories(ScheduledActivityType type)
{
    switch (type) {
    case Type::Template:
    case Type::Measurement:
        return { u"template_measurement"_s, u"template"_s };
    case Type::Fabrication:
        return { u"fabrication"_s };
    case Type::Install:
    case Type::Repair:
        return { u"installation"_s };
    case Type::Invoice:
        return { u"invoicing"_s };
    case Type::Appointment:
    case Type::Estimate:
        return { u"customer_site"_s };
    case Type::Inspection:
        return { u"inspection"_s };
    case Type::Layout:
    case Type::Delivery:
    case Type::Removal:
    case Type::Pickup:
    case Type::Custom:
        break;
    }
    return {};
}

QList<CustomChecklistItem> relatedChecklistItems(
    const std::optional<ProjectChecklist> &checklist, ScheduledActivityType type)
{
    if (!checklist || !checklist->customItems)
        return {};
    const QStringList categories = relatedChecklistCategories(type);
    if (categories.isEmpty())
        return *checklist->customItems;
    QList<CustomChecklistItem> shown;
    for (const CustomChecklistItem &item : *checklist->customItems) {
        if (item.category && categories.contains(*item.category))
            shown.append(item);
    }
    return shown;
}

RelatedChecklistProgress relatedChecklistProgress(const QList<CustomChecklistItem> &items)
{
    RelatedChecklistProgress progress;
    for (const CustomChecklistItem &item : items) {
        if (item.ignored)
            continue;
        ++progress.counted;
        if (item.completed)
            ++progress.done;
    }
    return progress;
}

QString relatedChecklistDetail(const CustomChecklistItem &item, const AppLocalizations &l10n)
{
    if (item.ignored && hasNamedPerson(item.ignoredByName)) {
        QString line = texts::ignoredItem(l10n) + u" • "_s + *item.ignoredByName;
        const std::optional<DateTime> at
            = item.ignoredAt ? DateTime::parse(*item.ignoredAt) : std::nullopt;
        if (at)
            line += u" • "_s + relatedChecklistStamp(at->toQDateTime(), l10n);
        return line;
    }
    if (item.completed && hasNamedPerson(item.completedByName)) {
        QString line = *item.completedByName;
        if (item.completedAt)
            line += u" • "_s + relatedChecklistStamp(item.completedAt->toQDateTime(), l10n);
        return line;
    }
    return {};
}
