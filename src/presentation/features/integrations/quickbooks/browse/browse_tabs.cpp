/*
 * Holds the fixed tables behind the browse screen: the ordered tabs, the filters of each tab and
 * the localized words for both. Plain string codes tie the functions together: a key from `tabs()`
 * goes to `tabLabel` and `filterOptions`, and a `labelCode` from `filterOptions` goes to
 * `filterLabel`. Nothing checks these strings against each other, so a new tab or filter needs its
 * entry in each chain; one left out of a label chain shows its raw code.
 */
#include "presentation/features/integrations/quickbooks/browse/browse_tabs.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quickbooks_browse.h"
#include "l10n/texts/support_reviews_reports.h"

using namespace Qt::StringLiterals;

namespace browsetabs {

const QList<BrowseTab> &tabs()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<BrowseTab> all {
        { u"customers"_s, u"people"_s },
        { u"invoices"_s, u"receipt"_s },
        { u"estimates"_s, u"description"_s },
        { u"items"_s, u"inventory_2"_s },
        { u"vendors"_s, u"store"_s },
        { u"payments"_s, u"payment"_s },
    };
    return all;
}

QString tabLabel(const AppLocalizations &l10n, const QString &key)
{
    if (key == u"customers")
        return texts::quickbooksCustomers(l10n);
    if (key == u"invoices")
        return texts::invoices(l10n);
    if (key == u"estimates")
        return texts::estimates(l10n);
    if (key == u"items")
        return texts::itemsProducts(l10n);
    if (key == u"vendors")
        return texts::vendors(l10n);
    if (key == u"payments")
        return texts::payments(l10n);
    return key;
}

QList<FilterOption> filterOptions(const QString &tab)
{
    // In each pair the first text is the status to send and the second only picks the words, so
    // the two may differ, as they do for estimates.
    if (tab == u"customers" || tab == u"items" || tab == u"vendors")
        return { { std::nullopt, u"all"_s }, { u"active"_s, u"active"_s },
            { u"inactive"_s, u"inactive"_s } };
    if (tab == u"invoices")
        return { { std::nullopt, u"all"_s }, { u"open"_s, u"open"_s }, { u"paid"_s, u"paid"_s } };
    // QuickBooks names an estimate's status capitalised.
    if (tab == u"estimates")
        return { { std::nullopt, u"all"_s }, { u"Pending"_s, u"pending"_s },
            { u"Accepted"_s, u"accepted"_s }, { u"Closed"_s, u"closed"_s },
            { u"Rejected"_s, u"rejected"_s } };
    // Payments end here, and so does an unknown key.
    return {};
}

QString filterLabel(const AppLocalizations &l10n, const QString &labelCode)
{
    if (labelCode == u"all")
        return texts::all(l10n);
    if (labelCode == u"active")
        return texts::active(l10n);
    if (labelCode == u"inactive")
        return texts::inactive(l10n);
    // The catalogue's "open" is the verb of menus; an invoice is open as in not yet paid.
    if (labelCode == u"open")
        return texts::qbOpenInvoices(l10n);
    if (labelCode == u"paid")
        return texts::paymentStatusPaid(l10n);
    if (labelCode == u"pending")
        return texts::pending(l10n);
    if (labelCode == u"accepted")
        return texts::statusAccepted(l10n);
    if (labelCode == u"closed")
        return texts::closed(l10n);
    if (labelCode == u"rejected")
        return texts::statusRejected(l10n);
    return labelCode;
}

} // namespace browsetabs
