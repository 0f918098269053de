/*
 * Settles which sync status applies to a client or an invoice, and turns a status into the icon,
 * colour and texts that show it. The two are separate steps: a caller first resolves the status
 * from the id and the stored value, then looks up its details.
 */
#include "presentation/common/payments/quickbooks_sync_status.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The numeric date and the 24-hour time in the application's locale: 3/5/2024 14:07.
QString lastSyncText(const DateTime &moment)
{
    const QDateTime local = moment.toLocal().toQDateTime();
    const QString tag = QLocale().bcp47Name();
    // Date and time are formatted apart and joined by a space, so the date comes first in every
    // locale.
    return icutext::formatSkeleton(tag, u"yMd"_s, local) + u' '
        + icutext::formatSkeleton(tag, u"Hm"_s, local);
}

} // namespace

QuickBooksSyncDetails quickBooksSyncDetails(const AppLocalizations &l10n, const QString &status,
    const std::optional<DateTime> &lastSyncedAt)
{
    if (status == u"synced") {
        QString tooltip = texts::quickbooksSynced(l10n);
        // The time goes on a second line of the hover text, for a synced status alone: "failed"
        // with an earlier sync still shows just its label.
        if (lastSyncedAt)
            tooltip += u'\n' + texts::lastSync(l10n) + u": "_s + lastSyncText(*lastSyncedAt);
        return { u"cloud_done"_s, argb(fixedcolors::kForest), texts::quickbooksSynced(l10n),
            tooltip };
    }
    if (status == u"pending")
        return { u"cloud_sync"_s, argb(fixedcolors::kUmber), texts::quickbooksPending(l10n),
            texts::quickbooksPending(l10n) };
    if (status == u"conflict")
        return { u"sync_problem"_s, argb(fixedcolors::kOrange500), texts::quickbooksConflict(l10n),
            texts::quickbooksConflict(l10n) };
    if (status == u"failed")
        return { u"cloud_off"_s, argb(fixedcolors::kBrick), texts::qbSyncFailed(l10n),
            texts::qbSyncFailed(l10n) };
    return { u"cloud_queue"_s, argb(fixedcolors::kGrey500), texts::quickbooksNotSynced(l10n),
        texts::quickbooksNotSynced(l10n) };
}

QString clientSyncStatus(
    const std::optional<QString> &quickbooksId, const std::optional<QString> &status)
{
    // Without an id even "failed" becomes "not_synced"; an id without a status counts as "synced".
    if (!quickbooksId)
        return u"not_synced"_s;
    return status.value_or(u"synced"_s);
}

QString invoiceSyncStatus(
    const std::optional<QString> &quickbooksId, const std::optional<QString> &status)
{
    // Checked before the id, the reverse of the client rule: "failed" without an id stays "failed"
    // here.
    if (status)
        return *status;
    return quickbooksId ? u"synced"_s : u"not_synced"_s;
}
