#include "core/navigation/company_module_label.h"

#include "l10n/app_localizations.h"

#include <functional>

using namespace Qt::StringLiterals;

QString companyModuleLabel(const AppLocalizations &l10n, const QString &key)
{
    using Label = std::function<QString(const AppLocalizations &)>;
    static const QList<std::pair<QString, Label>> labels {
        { u"clients"_s, &AppLocalizations::clients },
        { u"accounts"_s, &AppLocalizations::accounts },
        { u"team"_s, &AppLocalizations::manageTeam },
        { u"calendar"_s, &AppLocalizations::calendar },
        { u"reminders"_s, &AppLocalizations::reminders },
        { u"messages"_s, &AppLocalizations::notifGroupMessages },
        { u"quotes"_s, &AppLocalizations::quotes },
        { u"orders"_s, &AppLocalizations::orders },
        { u"invoices"_s, &AppLocalizations::invoices },
        { u"payments"_s, &AppLocalizations::payments },
        { u"commissions"_s, &AppLocalizations::permGroupCommissions },
        { u"reports"_s, &AppLocalizations::reports },
        { u"quickbooks"_s, [](const AppLocalizations &) { return u"QuickBooks"_s; } },
        { u"changelog"_s, &AppLocalizations::changelog },
    };
    for (const auto &[module, label] : labels) {
        if (module == key)
            return label(l10n);
    }
    return key;
}
