/*
 * Resolves account type slugs against one table, which decides both whether a slug is built in and
 * which text names it.
 */
#include "presentation/common/accounts/account_type_label.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/project_types.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using AccountTypeText = QString (*)(const AppLocalizations &);

// The size must match the entries: a missing one would leave an empty slug with a null function.
const std::array<std::pair<QStringView, AccountTypeText>, 7> kBuiltinAccountTypes { {
    { u"builder", &texts::accountTypeBuilder },
    { u"contractor", &texts::accountTypeContractor },
    { u"dealer", &texts::accountTypeDealer },
    { u"architect", &texts::accountTypeArchitect },
    { u"designer", &texts::accountTypeDesigner },
    { u"developer", &texts::accountTypeDeveloper },
    { u"other", &texts::accountTypeOther },
} };

} // namespace

bool isBuiltinAccountType(const QString &slug)
{
    for (const auto &[builtin, text] : kBuiltinAccountTypes)
        if (builtin == slug)
            return true;
    return false;
}

QString accountTypeLabel(const AppLocalizations &l10n, const QString &slug)
{
    for (const auto &[builtin, text] : kBuiltinAccountTypes)
        if (builtin == slug)
            return text(l10n);
    // Matching is exact: "dealer" gives the catalogue's text, while "Dealer" or "installer" comes
    // back unchanged.
    return slug;
}
