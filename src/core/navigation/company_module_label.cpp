/*
 * Looks a module key up in a fixed table and asks the matching entry for its text in the given
 * catalogue.
 */
#include "core/navigation/company_module_label.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_labels.h"

#include <functional>

using namespace Qt::StringLiterals;

QString companyModuleLabel(const AppLocalizations &l10n, const QString &key)
{
    using Label = std::function<QString(const AppLocalizations &)>;
    // Built on the first call and kept. It holds functions rather than finished texts, so a later
    // call with another language's catalogue gets that language.
    static const QList<std::pair<QString, Label>> labels {
        { u"clients"_s, &texts::clients },
        { u"accounts"_s, &texts::accounts },
        { u"team"_s, &texts::manageTeam },
        { u"calendar"_s, &texts::calendar },
        { u"reminders"_s, &texts::reminders },
        { u"messages"_s, &texts::notifGroupMessages },
        { u"quotes"_s, &texts::quotes },
        { u"orders"_s, &texts::orders },
        { u"invoices"_s, &texts::invoices },
        { u"payments"_s, &texts::payments },
        { u"commissions"_s, &texts::permGroupCommissions },
        { u"reports"_s, &texts::reports },
        { u"quickbooks"_s, [](const AppLocalizations &) { return u"QuickBooks"_s; } },
        { u"changelog"_s, &texts::changelog },
    };
    // Keys match with their case: "Team" finds no entry and comes back as "Team".
    for (const auto &[module, label] : labels) {
        if (module == key)
            return label(l10n);
    }
    return key;
}
