#include "backend/server/changed_resources.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace backend {

std::vector<std::string> changedByDefault(const QString &pattern)
{
    // The collections a path word names, by the word the program reads them under: the word
    // itself, or its own name for the three below. Not here: `/payment-methods` (the company's
    // methods at the top, a client's saved cards under a client) and the areas whose paths name
    // no one collection (`/auth`, `/quickbooks`).
    static const QSet<QString> same { u"account-types"_s, u"accounts"_s, u"activities"_s,
        u"addresses"_s, u"calendar-feed"_s, u"catalog"_s, u"clients"_s, u"commissions"_s,
        u"company-activity-types"_s, u"contacts"_s, u"contract-templates"_s, u"contracts"_s,
        u"conversations"_s, u"daily-routes"_s, u"departments"_s, u"design-time"_s,
        u"discount-presets"_s, u"email-logs"_s, u"facilities"_s, u"files"_s, u"fulfillment"_s,
        u"import-batches"_s, u"install-sign-off-templates"_s, u"invoices"_s, u"kanban-stages"_s,
        u"lead-sources"_s, u"notifications"_s, u"orders"_s, u"payment-gateways"_s, u"payments"_s,
        u"project-estimates"_s, u"project-types"_s, u"projects"_s, u"punch-items"_s, u"quotes"_s,
        u"reminders"_s, u"schedule-templates"_s, u"sms-templates"_s, u"tasks"_s, u"team"_s,
        u"webhooks"_s, u"widget-blocks"_s, u"workflow-email-templates"_s };
    static const QHash<QString, QString> renamed {
        { u"companies"_s, u"company"_s },
        { u"day-overrides"_s, u"member-day-overrides"_s },
        { u"invitations"_s, u"team-invitations"_s },
    };
    const auto named = [](const QString &word) -> std::optional<QString> {
        if (const auto other = renamed.constFind(word); other != renamed.constEnd())
            return *other;
        if (same.contains(word))
            return word;
        return std::nullopt;
    };
    // The last word that names one, under a path that starts with one: a client's contacts are
    // the contacts, not the client, a member's hours are not the company, and an area's paths
    // (`/quickbooks/mappings/invoices`) name its own things.
    const QStringList segments = pattern.split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty() || !named(segments.first()))
        return {};
    for (auto segment = segments.crbegin(); segment != segments.crend(); ++segment) {
        if (const std::optional<QString> resource = named(*segment))
            return { resource->toStdString() };
    }
    return {};
}

std::vector<std::string> movingTheStage(std::initializer_list<const char *> also)
{
    std::vector<std::string> changes(also.begin(), also.end());
    for (const char *resource : { "projects", "activities", "tasks", "contracts", "quotes",
             "notifications", "email-logs", "review-settings" }) {
        if (std::find(changes.begin(), changes.end(), resource) == changes.end())
            changes.emplace_back(resource);
    }
    return changes;
}

} // namespace backend
