/*
 * Turns what the ticket form holds into the texts it sends and shows. The functions keep no state
 * and work from their arguments alone, so the form can call them in any order. Values that are not
 * recognised get a fallback, while missing context entries are reported as nullopt so that the
 * caller can leave them out.
 */
#include "presentation/features/support/create/create_ticket_rules.h"

#include "data/models/messaging/support_ticket.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/keyboard_shortcuts.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/workflow_designer_support_chat_texts.h"

#include <nlohmann/json.hpp>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace createticketrules {
namespace {

constexpr qsizetype kLongestSubject = 80;
constexpr qsizetype kKeptSubject = 77;

// Reads one string entry. A missing key, a null or a number all count as absent, so callers never
// have to handle a wrongly typed context.
std::optional<QString> textAt(const nlohmann::ordered_json &context, const char *key)
{
    if (!context.is_object())
        return std::nullopt;
    const auto found = context.find(key);
    if (found == context.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

} // namespace
} // namespace createticketrules

QString deriveTicketSubject(const QString &description)
{
    QString subject = description.section(u'\n', 0, 0).trimmed();
    if (subject.isEmpty())
        subject = description.trimmed();
    // The limit applies to the result including the dots: 80 characters stay whole, 81 become 77
    // plus "...", which is 80 again.
    if (subject.size() > createticketrules::kLongestSubject)
        return subject.left(createticketrules::kKeptSubject) + u"..."_s;
    return subject;
}

QString ticketCategoryWireName(TicketCategory category)
{
    for (const auto &name : kTicketCategoryNames)
        if (name.value == category)
            return QString::fromLatin1(name.wire);
    // Reached when the table has no entry for the value, so the caller still gets a usable name.
    return u"other"_s;
}

QString ticketModuleLabel(const QString &module, const AppLocalizations &l10n)
{
    if (module == u"drawing_tool")
        return texts::drawingTool(l10n);
    if (module == u"crm")
        return u"CRM"_s;
    if (module == u"scheduling")
        return texts::moduleScheduling(l10n);
    if (module == u"inventory")
        return texts::moduleInventory(l10n);
    if (module == u"client_portal")
        return texts::clientPortal(l10n);
    if (module == u"invoicing")
        return texts::invoicing(l10n);
    if (module == u"marketplace")
        return u"Marketplace"_s;
    if (module == u"reports")
        return texts::reports(l10n);
    if (module == u"settings")
        return texts::moduleSettings(l10n);
    if (module == u"time_clock")
        return texts::moduleTimeClock(l10n);
    if (module == u"ai_assistant")
        return texts::moduleAiAssistant(l10n);
    // Also the answer for an empty key, since nothing above matches it.
    return texts::accountTypeOther(l10n);
}

std::optional<QString> ticketContextModule(const nlohmann::ordered_json &context)
{
    return createticketrules::textAt(context, "inferred_module");
}

std::optional<QString> ticketContextLine(
    const nlohmann::ordered_json &context, const AppLocalizations &l10n)
{
    QStringList parts;
    // An unknown module key still adds a part, labelled as other; only a context without the key
    // adds none. With "crm" and version "2.1" the line reads "CRM · v2.1", and with the version
    // alone "v2.1".
    if (const std::optional<QString> module = ticketContextModule(context))
        parts.append(ticketModuleLabel(*module, l10n));
    if (const std::optional<QString> version = createticketrules::textAt(context, "app_version"))
        parts.append(u"v"_s + *version);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u" · "_s);
}
