/*
 * Fills a data folder with a shop by sending creates through InProcessShop, parents before
 * children: clients, then projects, activities and checklist items, with invoices and payments
 * hanging on the clients. The seeding steps hand on lists of ids, and records are dealt out over
 * those lists in turn, so the same sizes give the same spread on each run. A refused create ends
 * the program inside InProcessShop, so no step here checks for one.
 */
#include "large_shop.h"

#include "in_process_shop.h"

#include <QElapsedTimer>

#include <vector>

using namespace Qt::StringLiterals;

namespace backendload {

namespace {

using Json = backend::Json;

// Whose turn it is among `ids`, for the `i`th record that hangs on one of them.
const QString &inTurn(const std::vector<QString> &ids, int i)
{
    // With 3 ids, record 4 goes to index 1. The list must not be empty, as the remainder would
    // divide by zero; seedShop checks that before it calls the seeders.
    return ids.at(std::size_t(i) % ids.size());
}

std::vector<QString> seedClients(InProcessShop &shop, int count)
{
    std::vector<QString> ids;
    ids.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        // The running number keeps the addresses distinct within one shop.
        ids.push_back(shop.created(u"/clients"_s,
            Json { { "name", "Seed client " + number },
                { "email", "seed-" + number + "@example.com" }, { "status", "active" },
                { "phone", "555-0100" } }));
    }
    return ids;
}

std::vector<QString> seedProjects(
    InProcessShop &shop, int count, const std::vector<QString> &clients)
{
    std::vector<QString> ids;
    ids.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        ids.push_back(shop.created(u"/projects"_s,
            Json { { "title", "Kitchen " + std::to_string(i) },
                { "client_id", inTurn(clients, i).toStdString() } }));
    }
    return ids;
}

std::vector<QString> seedActivities(
    InProcessShop &shop, int count, const std::vector<QString> &projects)
{
    static const char *const kTypes[] = { "measurement", "installation", "delivery", "service" };
    std::vector<QString> ids;
    ids.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Days stay within 1 to 28, which every month has, and months within 1 to 9, which lets
        // the leading zero be fixed. Record 10 falls on 2026-02-11 and record 30 on 2026-04-03.
        const int day = 1 + i % 28;
        const std::string date
            = "2026-0" + std::to_string(1 + i % 9) + (day < 10 ? "-0" : "-") + std::to_string(day);
        ids.push_back(shop.created(u"/activities"_s,
            Json { { "type", kTypes[i % 4] }, { "status", "completed" }, { "scheduled_date", date },
                { "scheduled_time", "09:00" },
                { "project_id", inTurn(projects, i).toStdString() } }));
    }
    return ids;
}

// With 50,000 activities and 100,000 items an activity gets two, for example items 0 and 50,000
// for the first one.
void seedChecklistItems(InProcessShop &shop, int count, const std::vector<QString> &activities)
{
    for (int i = 0; i < count; ++i) {
        shop.send("POST", u"/activities/"_s + inTurn(activities, i) + u"/checklist/items"_s,
            Json { { "title", "Step " + std::to_string(i) } });
    }
}

void seedPayments(InProcessShop &shop, int count, const std::vector<QString> &clients)
{
    // Four payments of 25 add up to the invoice's total of 100, so this number, the amount and the
    // total belong together.
    constexpr int kPaymentsPerInvoice = 4;
    QString invoice;
    for (int i = 0; i < count; ++i) {
        // Payment 0 opens the first invoice, so the id is set before any payment names it.
        // Payments 8 to 11 share invoice 2, which goes to the client at index 2.
        if (i % kPaymentsPerInvoice == 0) {
            invoice = shop.created(u"/invoices"_s,
                Json { { "total", 100 }, { "status", "sent" },
                    { "client_id", inTurn(clients, i / kPaymentsPerInvoice).toStdString() } });
        }
        shop.send("POST", u"/payments"_s,
            Json { { "invoice_id", invoice.toStdString() }, { "amount", 25 },
                { "payment_method", i % 2 == 0 ? "cash" : "check" },
                { "payment_date", "2026-05-04" } });
    }
}

} // namespace

ShopSize largeShop()
{
    // The order is that of ShopSize's fields. These sizes take 430,002 calls: 380,000 records,
    // 50,000 invoices for the payments, the registration and the company.
    return ShopSize { 20000, 10000, 50000, 100000, 200000 };
}

SeededShop seedShop(const QString &folder, const ShopSize &size)
{
    QElapsedTimer clock;
    // The clock starts before the folder is opened, so the reported time covers that and the
    // sign-up as well as the records.
    clock.start();
    InProcessShop shop(folder);
    const Json registered = shop.send("POST", u"/auth/register"_s,
        Json { { "name", "Load" }, { "email", "load@example.com" }, { "password", "load-pass-1" },
            { "password_confirmation", "load-pass-1" } });
    // Registration goes out without a session; the calls after it carry this token, beginning with
    // the one that makes the company.
    shop.token = QByteArray::fromStdString(registered.value("token", std::string()));
    shop.send("POST", u"/companies"_s, Json { { "name", "Load shop" } });

    const std::vector<QString> clients = seedClients(shop, size.clients);
    // An empty parent list skips what hangs on it, because inTurn cannot pick from nothing.
    // Payments need only clients, so they are seeded even when there are no projects.
    if (!clients.empty()) {
        const std::vector<QString> projects = seedProjects(shop, size.projects, clients);
        if (!projects.empty()) {
            const std::vector<QString> activities = seedActivities(shop, size.activities, projects);
            if (!activities.empty())
                seedChecklistItems(shop, size.checklistItems, activities);
        }
        seedPayments(shop, size.payments, clients);
    }
    return SeededShop { shop.token, double(clock.nsecsElapsed()) / 1e9, shop.requests };
}

} // namespace backendload
