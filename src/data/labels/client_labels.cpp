/*
 * Maps client and dealer kinds to catalogue texts, each function ending in a fallback for values
 * its cases do not name.
 */
#include "data/labels/client_labels.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quickbooks_accounting.h"

QString clientTypeLabel(ClientType type, const AppLocalizations &l10n)
{
    switch (type) {
    case ClientType::Dealer:
        return texts::accountTypeDealer(l10n);
    case ClientType::Customer:
        return texts::customer(l10n);
    }
    // Reached only by a value outside the cases, such as one cast from a number, which then reads
    // as a customer.
    return texts::customer(l10n);
}

QString dealerTypeLabel(DealerType type, const AppLocalizations &l10n)
{
    switch (type) {
    case DealerType::Contractor:
        return texts::accountTypeContractor(l10n);
    case DealerType::Dealer:
        return texts::accountTypeDealer(l10n);
    case DealerType::Designer:
        return texts::accountTypeDesigner(l10n);
    case DealerType::Other:
        return texts::accountTypeOther(l10n);
    }
    return texts::accountTypeOther(l10n);
}
