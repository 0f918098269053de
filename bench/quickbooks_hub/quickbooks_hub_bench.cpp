// Prints, against their budgets: the export queue of 2,000 orders read from the backend's rows,
// built and painted; every order chosen by select-all and the list painted again; 1,000 changes
// waiting on the QuickBooks side (customers, items and invoices with their old and new values),
// their cards built and painted; a sync history of 500 failed entries, each with its error line,
// built and painted. Each is the median and 95th percentile of 20 runs in a window of 1280 x 800.
#include "core/services/timezone_service.h"
#include "core/utils/icu_text.h"
#include "core/utils/numbers/currency_formatter.h"
#include "data/models/accounting/quickbooks_pending_change.h"
#include "data/models/accounting/quickbooks_sync_log.h"
#include "l10n/app_localizations.h"
#include "presentation/features/integrations/quickbooks/export_queue/export_queue_rows.h"
#include "presentation/features/integrations/quickbooks/export_queue/queue_list_view.h"
#include "presentation/features/integrations/quickbooks/pending/pending_changes_list.h"
#include "presentation/features/integrations/quickbooks/sync_history/sync_log_card.h"

#include "bench_timing.h"
#include "list_bench.h"

#include <QApplication>
#include <QListView>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRuns = 20;
constexpr int kQueuedOrders = 2000;
constexpr int kPendingChanges = 1000;
constexpr int kErrorLines = 500;

const char *const kClients[] = { "Maple Street Kitchens", "Birch & Co", "Cedar Homes",
    "Walnut Row Condos", "Harbor View Remodeling" };
const char *const kStatuses[] = { "pending", "pending", "failed", "pending", "queued" };

// The backend's rows in raw form, so that reading them into QueueRow can be part of the measured
// work. Clients and statuses both repeat after five rows, which makes one row in five failed. The
// totals climb from 1,250.75 by 13.40 a row.
QList<nlohmann::ordered_json> queuedOrders()
{
    QList<nlohmann::ordered_json> rows;
    for (int i = 0; i < kQueuedOrders; ++i) {
        nlohmann::ordered_json row { { "order_id", "o-" + std::to_string(i + 1) },
            { "client_name", kClients[i % 5] }, { "total", 1250.75 + i * 13.4 },
            { "status", kStatuses[i % 5] }, { "created_at", "2026-03-05T14:30:00Z" } };
        // Every seventh row names only its quote, every eleventh neither.
        if (i % 11 != 0)
            row[i % 7 == 0 ? "quote_number" : "order_number"] = "ORD-" + std::to_string(1000 + i);
        rows.append(row);
    }
    return rows;
}

// As the page writes them: US dollars and dates in the English locale.
QueueTileTexts tileTexts()
{
    // Both values are captured by copy in the functions below, which are called long after this
    // function has returned.
    const CurrencyFormatContext money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s));
    const QString tag = icutext::languageTag(money.locale);
    return { .untitled = [](int position) { return u"Order #"_s + QString::number(position); },
        .unknownClient = u"Unknown client"_s,
        .pending = u"Pending"_s,
        .failed = u"Failed"_s,
        .success = u"Success"_s,
        .money = [money](double amount) { return money.format(amount); },
        .date =
            [tag](const QDateTime &moment) {
                // The day shown depends on the zone of the machine: 14:30 UTC on 5 March reads
                // "Mar 5, 2026" in most places, but is already 6 March at UTC+10.
                return icutext::formatSkeleton(tag, u"yMMMd"_s, moment.toLocalTime());
            } };
}

// As the backend writes them: what changed on the QuickBooks side, each value from old to new.
QList<QuickBooksPendingChange> pendingChanges()
{
    QList<QuickBooksPendingChange> changes;
    for (int i = 0; i < kPendingChanges; ++i) {
        const std::string n = std::to_string(i);
        const std::string client = kClients[i % 5];
        nlohmann::ordered_json change { { "id", 4000 + i }, { "qb_entity_id", 700 + i },
            { "operation", "update" }, { "status", "pending" },
            { "created_at", "2026-03-05T14:30:00Z" } };
        // Takes customer, item and invoice in turn, so the three kinds and their differing text
        // lengths are mixed throughout the list. i = 3 reads "Walnut Row Condos 3: phone (555)
        // 201-1003 → (555) 201-2003" and so on.
        switch (i % 3) {
        case 0:
            change["qb_entity_type"] = "customer";
            change["summary"] = client + " " + n + ": phone (555) 201-" + std::to_string(1000 + i)
                + " → (555) 201-" + std::to_string(2000 + i) + ", email office@example.com → "
                + "accounts" + n + "@example.com";
            break;
        case 1:
            change["qb_entity_type"] = "item";
            change["summary"] = "Shaker base cabinet 24in, maple " + n + ": unit price 389.50 → "
                + "412.75, taxable no → yes";
            break;
        default:
            change["qb_entity_type"] = "invoice";
            // Overrides the "update" set above for even indexes: invoice 1044 (i = 2) is a create,
            // 1047 (i = 5) an update.
            change["operation"] = i % 2 ? "update" : "create";
            change["summary"] = "Invoice " + std::to_string(1042 + i) + " for " + client
                + ": total 12,480.35 → 11,856.33 after a 5% discount, due Mar 20 → Apr 4";
            break;
        }
        // Goes through the model's own JSON reader, so the keys written above must be the ones it
        // reads.
        changes.append(QuickBooksPendingChange::fromJson(change));
    }
    return changes;
}

// Unlike the pending changes, these entries are filled field by field, without JSON. Customers and
// invoices alternate, and the error text comes in two lengths so that the lines are not all alike.
QList<QuickBooksSyncLog> failedEntries()
{
    QList<QuickBooksSyncLog> entries;
    for (int i = 0; i < kErrorLines; ++i) {
        QuickBooksSyncLog entry;
        entry.id = u"log-"_s + QString::number(i + 1);
        entry.syncType = i % 2 ? QuickBooksSyncType::Customer : QuickBooksSyncType::Invoice;
        entry.status = QuickBooksSyncStatus::Failed;
        entry.localId = u"7f3e9c21-44aa-4b1e-9d0e-"_s + QString::number(100000 + i);
        // Two of three entries get the longer text. The brackets around the choice are needed: +
        // binds tighter than ?:, so without them the whole sum would be taken as the condition.
        entry.errorMessage = u"Duplicate Name Exists Error: another customer is already named "
                             "Maple Street Kitchens "_s
            + QString::number(i) + (i % 3 ? u" and the request was refused"_s : QString());
        // One minute apart, from 14:30 to 22:49 for the last of 500. QTime wraps at midnight
        // without moving the date, so from 570 entries on the times would start again early on the
        // same day.
        entry.createdAt = DateTime::fromQDateTime(
            QDateTime(QDate(2026, 3, 5), QTime(14, 30).addSecs(i * 60), Qt::UTC));
        entries.append(entry);
    }
    return entries;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which picks its platform plugin when it is constructed.
    bench::useOffscreenPlatform();
    QApplication app(argc, argv);
    const AppLocalizations l10n(u"en"_s);
    const QList<nlohmann::ordered_json> rows = queuedOrders();

    // Declared before the window, so at the end of main it would be destroyed after it. The list
    // is a child of the window's widget, which would by then have deleted it; the explicit reset
    // further down prevents a second deletion.
    std::unique_ptr<QueueListView> queue;
    bench::ListWindow window;
    bench::report("2,000 queued orders painted",
        bench::timed(kRuns,
            [&](int) {
                queue = std::make_unique<QueueListView>(l10n, tileTexts(), &window.widget());
                // The rows are converted from JSON anew in each run. The list left by the last run
                // is kept, since the select-all runs below work on it.
                queue->setRows(readQueueRows(rows), {});
                QElapsedTimer clock;
                clock.start();
                window.paintedAfter(*queue, clock);
            }),
        100);

    // Read once more here, outside the runs, so that select-all is measured without the
    // conversion.
    const QList<QueueRow> read = readQueueRows(rows);
    QStringList chosen;
    bench::report("select-all of 2,000, painted",
        bench::timed(kRuns,
            [&](int) {
                // `chosen` carries over from run to run: the first starts from an empty selection,
                // each later one from what the run before left.
                chosen = toggledAll(chosen, read);
                queue->setSelection(chosen);
                QElapsedTimer clock;
                clock.start();
                window.paintedAfter(*queue, clock);
            }),
        16);
    // Takes the queue out of the window before the next list is painted there; the two resets
    // below do the same for theirs.
    queue.reset();

    // The cards show their moments in the company's zone, as the application does once started.
    QCoro::waitFor(TimezoneService::initialize());
    const QList<QuickBooksPendingChange> changes = pendingChanges();
    std::unique_ptr<PendingChangesList> pending;
    bench::report("1,000 pending changes painted",
        bench::timed(kRuns,
            [&](int) {
                QElapsedTimer clock;
                clock.start();
                // The zone decides the times on the cards: 14:30 UTC on 5 March 2026 is 8:30 in
                // Chicago.
                pending = std::make_unique<PendingChangesList>(
                    l10n, changes, u"America/Chicago"_s, false, &window.widget());
                window.paintedAfter(*pending, clock);
            }),
        100);
    pending.reset();

    const QList<QuickBooksSyncLog> entries = failedEntries();
    std::unique_ptr<QListView> history;
    bench::report("500 error lines painted",
        bench::timed(kRuns,
            [&](int) {
                // syncLogList hands back a plain pointer, which the unique_ptr takes over,
                // deleting the list of the run before. Under this zone the first entry, 14:30 UTC,
                // falls at 11:30.
                history.reset(syncLogList(entries, l10n, u"America/Sao_Paulo"_s));
                history->setParent(&window.widget());
                QElapsedTimer clock;
                clock.start();
                window.paintedAfter(*history, clock);
            }),
        50);
    history.reset();
    return 0;
}
