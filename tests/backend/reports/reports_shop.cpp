/*
 * Fills a company with months of dated work by sending requests through a Writer. The fixed
 * records (salespeople, clients, tax rates, payment methods) are written first; jobs and invoices
 * are then planned as closures with a moment, sorted by time and replayed while the clock is moved
 * forward. Later writes use ids that earlier ones stored in shared members, so the planned times
 * must keep a job ahead of its quotes, invoices and payments. Apart from the sellers' passwords,
 * names and amounts follow from the job or invoice number by remainders, so the same size and last
 * day plan the same work.
 */
#include "reports_shop.h"

#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace reportsshop {

namespace {

// One write of the shop at its moment; writes of one moment keep the order they were planned in.
struct Event {
    QDateTime at;
    // Position in the plan. A project and its activities share one minute, and this puts the
    // project first, so its id exists when the activities ask for it.
    int order = 0;
    std::function<void()> run;
};

// Tax exemption goes by position in this list: places 8 and 9 are the school and the church, so
// reordering the names changes who pays tax.
const std::array kClientNames
    = { "Família Araújo", "Café São Jorge", "Muñoz & Hijos", "Padaria Pão de Açúcar",
          "Clínica Dr. Estêvão", "Hotel Beira-Mar", "Condomínio Jardins", "Restaurante La Peña",
          "Escola Criança Feliz", "Igreja São João", "Nguyễn Family", "O'Brien Builders" };
// Schools and churches buy without sales tax.
bool exemptFromTax(std::size_t client)
{
    // The remainder carries the exemption over to the numbered repeats of a name: client 20 is 20
    // % 12 = 8, hence exempt.
    return client % kClientNames.size() == 8 || client % kClientNames.size() == 9;
}

// The stages a job has reached by its age in months: the newest still being sold, the oldest
// done or lost.
const char *stageFor(int age, int job)
{
    static const std::vector<std::vector<const char *>> kByAge = {
        { "lead", "design", "quoted", "lead", "design", "quoted" },
        { "quoted", "approved", "template", "design", "lost" },
        { "approved", "layout", "production", "quoted", "cancelled" },
        { "production", "installation", "invoice", "completed", "lost" },
        { "completed", "invoice", "completed", "lost", "completed", "cancelled", "completed" },
    };
    // Ages 0, 1 and 2 have a row each, 3 and 4 share the fourth, and 5 and up use the last. A job
    // 6 months old with number 10 takes place 10 % 7 = 3 of the last row, "lost". The age must not
    // be negative, which holds because no job comes in after the last day.
    const auto &stages = kByAge[std::size_t(age <= 2 ? age : age <= 4 ? 3 : 4)];
    return stages[std::size_t(job) % stages.size()];
}

// Works by exclusion: a stage added to the table counts as sold unless it is listed here.
bool isSold(const std::string &stage)
{
    return stage != "lead" && stage != "design" && stage != "quoted" && stage != "lost"
        && stage != "cancelled";
}

// Keeps computed amounts in whole cents: a third of 250 becomes 83.33.
double twoDecimals(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

// Serves a single fill: planning appends to the members and the replay reads them, so a second run
// on the same object would repeat the old events.
class ShopFill {
public:
    ShopFill(const Writer &writer, const ShopSize &size, QDate lastDay, const QTimeZone &zone)
        : _writer(writer)
        , _size(size)
        , _lastDay(lastDay)
        , _zone(zone)
    { }

    void run()
    {
        const Json user = _writer.send("GET", u"/auth/user"_s, Json::object());
        _company = QString::fromStdString(user["user"]["company"]["id"].get<std::string>());
        // Comes before the dated records, since their moments are worked out in this zone.
        _writer.send(
            "PUT", u"/companies/"_s + _company, Json { { "timezone", _zone.id().toStdString() } });
        // The setup is written at 7:00 of the first day, an hour before the earliest possible job.
        _writer.setClock(at(firstDay(), 7, 0));
        setUpCompany();
        // Plans only; no project exists until the replay below.
        for (int job = 0; job < _size.projects; ++job)
            planJob(job);
        for (int invoice = 0; invoice < _size.invoices; ++invoice)
            planInvoice(invoice);
        std::stable_sort(_events.begin(), _events.end(), [](const Event &a, const Event &b) {
            return a.at != b.at ? a.at < b.at : a.order < b.order;
        });
        // Starts out invalid and so differs from the first event's moment, which makes the first
        // pass set the clock. After that the clock is set once for each distinct moment.
        QDateTime clock;
        for (const Event &event : _events) {
            if (event.at != clock)
                _writer.setClock(clock = event.at);
            event.run();
        }
        // Planned writes end by 11:55 at the latest, so this last step never turns the clock back.
        _writer.setClock(at(_lastDay, 12, 0));
    }

private:
    QDate firstDay() const
    {
        const QDate month(_lastDay.year(), _lastDay.month(), 1);
        // The month of the last day counts as one of the months: 14 months ending on 15 March
        // start on 1 February of the year before.
        return month.addMonths(1 - _size.months);
    }

    // Takes local time in the shop's zone and gives UTC. Days past the last one are pulled back to
    // it but keep their hour, so steps squeezed onto that day still run in order: project at 8,
    // quote at 9, revision at 10, acceptance at 11, commission approval at 11:55.
    QDateTime at(QDate day, int hour, int minute) const
    {
        return QDateTime(std::min(day, _lastDay), QTime(hour, minute), _zone).toUTC();
    }

    void plan(QDateTime at, std::function<void()> run)
    {
        // The size before the push is the event's place in the plan.
        _events.push_back(Event { std::move(at), int(_events.size()), std::move(run) });
    }

    // For records whose reply holds their own id as a string; the id is what later requests refer
    // to.
    std::string created(const QString &path, const Json &body)
    {
        return _writer.send("POST", path, body)["id"].get<std::string>();
    }

    void setUpCompany()
    {
        // Whoever fills a shop owns the salespeople's accounts; nobody signs in with them.
        const std::array<const char *, 3> names
            = { "Ana Beatriz Conceição", "João Pereira", "María José Núñez" };
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The company id in the address keeps the sellers of two companies apart.
            const std::string email = "seller" + std::to_string(i + 1) + ".company"
                + _company.toStdString() + "@reports-shop.example";
            const Json member
                = _writer.send("POST", u"/companies/"_s + _company + u"/team/create-with-user"_s,
                    Json { { "name", names[i] }, { "email", email },
                        { "password", QUuid::createUuid().toString(QUuid::Id128).toStdString() },
                        { "role", "sales" }, { "facility_ids", Json::array() } });
            // Keeps the user's id rather than the member record's; jobs, commissions and
            // activities refer to salespeople by it.
            _salespeople.push_back(member["user_id"].get<std::string>());
        }
        // At least one client for each name: 42 projects give 14 clients, 2,000 give 666.
        const std::size_t clients
            = std::max<std::size_t>(kClientNames.size(), std::size_t(_size.projects) / 3);
        for (std::size_t i = 0; i < clients; ++i) {
            std::string name = kClientNames[i % kClientNames.size()];
            // The second round of names starts at client 12 and gets the suffix 2, the third gets
            // 3.
            if (i >= kClientNames.size())
                name += " " + std::to_string(i / kClientNames.size() + 1);
            _clients.push_back(created(u"/clients"_s,
                Json { { "name", name }, { "contact_name", "Lúcia Fernandes" },
                    { "email", "client" + std::to_string(i + 1) + "@shop-clients.example" },
                    { "phone", "+1 512 555 01" + std::to_string(10 + i % 90) },
                    { "tax_exempt", exemptFromTax(i) } }));
        }
        const QString rates = u"/companies/"_s + _company + u"/tax-rates"_s;
        // The percentages of both rates are repeated as plain numbers in quote() and
        // invoiceBody(); change them together.
        _stateRate = created(rates,
            Json { { "name", "Texas sales tax" }, { "tax_percentage", 8.25 }, { "state", "TX" },
                { "is_active", true } });
        _reducedRate = created(rates,
            Json { { "name", "Reduced rate" }, { "tax_percentage", 4.5 }, { "state", "TX" },
                { "is_active", true } });
        // The payments planned in planInvoice() name these two methods.
        for (const char *method : { "Cash", "Check" })
            _writer.send("POST", u"/payment-methods"_s, Json { { "name", method } });
    }

    // The day job `job` came in: the jobs share the months evenly, each month's over its days.
    QDate jobDay(int job) const
    {
        // Integer division groups the jobs: with 42 jobs over 14 months, job 4 falls in month 4 *
        // 14 / 42 = 1. The loops below then find that month's first job, 3, and its number of
        // jobs, 3.
        const int month = job * _size.months / _size.projects;
        int first = 0;
        while (first * _size.months / _size.projects < month)
            ++first;
        int count = 0;
        while (first + count < _size.projects
            && (first + count) * _size.months / _size.projects == month)
            ++count;
        const QDate start = firstDay().addMonths(month);
        // The month of the last day is cut short there, so its jobs crowd into the days that have
        // passed.
        const QDate end
            = std::min(QDate(start.year(), start.month(), start.daysInMonth()), _lastDay);
        // Job 4 is the second of three, so in a month of 30 days it comes in 1 * 30 / 3 = 10 days
        // after the 1st, on the 11th. The offset stays below the number of days, which keeps the
        // job within its month.
        return start.addDays(qint64(job - first) * (start.daysTo(end) + 1) / count);
    }

    // Counts calendar months and ignores the day: from 31 January to 1 February is 1.
    int ageInMonths(QDate day) const
    {
        return (_lastDay.year() - day.year()) * 12 + _lastDay.month() - day.month();
    }

    const char *currencyOf(int job) const { return job % 7 == 3 ? kSecondCurrency : "USD"; }

    // Steps through the clients by five so that neighbouring jobs differ: with 14 clients, jobs 0
    // to 3 go to clients 0, 5, 10 and 1.
    std::size_t clientOf(int job) const { return std::size_t(job) * 5 % _clients.size(); }

    // Every fourth job has no salesperson.
    Json salespersonOf(int job) const
    {
        // The remainders 0 to 2 index the three salespeople; 3 gives a JSON null, which callers
        // test for.
        return job % 4 == 3 ? Json() : Json(_salespeople[std::size_t(job % 4)]);
    }

    void planJob(int job)
    {
        const QDate day = jobDay(job);
        const int age = ageInMonths(day);
        const std::string stage = stageFor(age, job);
        const int minute = job % 50;
        // Reserves the job's place, so that its event can store the id by job number.
        _projects.emplace_back();
        // The closures take the job's values by copy, because they run after this method has
        // returned.
        plan(at(day, 8, minute), [this, job, stage] {
            _projects[std::size_t(job)] = created(u"/projects"_s,
                Json { { "title", "Kitchen – " + std::to_string(job + 1) },
                    { "code", "JOB-" + std::to_string(1001 + job) },
                    { "client_id", _clients[clientOf(job)] },
                    { "salesperson_id", salespersonOf(job) }, { "stage", stage },
                    { "city", job % 2 ? "Austin" : "San Marcos" } });
        });
        // Leads get activities too, so this stands before the early return, and after the
        // project's event, which shares its minute.
        planActivities(job, day, stage);
        if (stage == "lead")
            return;
        const bool revised = job % 5 == 1;
        plan(at(day.addDays(2), 9, minute), [this, job] { quote(job, 0); });
        // The revision is a second quote three days after the first; jobs 1, 6, 11 and so on get
        // one.
        if (revised)
            plan(at(day.addDays(5), 10, minute), [this, job] { quote(job, 1); });
        if (!isSold(stage))
            return;
        plan(at(day.addDays(9), 11, minute), [this, job] { accept(job); });
        // The commissions of older sales are approved a few weeks on, the oldest paid too.
        if (salespersonOf(job).is_null() || age < 2)
            return;
        // Planned under the same salesperson test that accept() applies, so the commission's id
        // has been stored by then, 20 days earlier or, at the end of the period, earlier the same
        // day.
        plan(at(day.addDays(29), 11, 55), [this, job, age] {
            const QString path = u"/commissions/"_s + QString::fromStdString(_commissions[job]);
            _writer.send("PUT", path + u"/approve"_s, Json::object());
            if (age >= 4)
                _writer.send("PUT", path + u"/mark-paid"_s, Json { { "payment_method", "pix" } });
        });
    }

    void quote(int job, int revision)
    {
        const std::size_t client = clientOf(job);
        // Must equal the percentage of the standard rate; zero also marks the lines as not
        // taxable.
        const double rate = exemptFromTax(client) ? 0.0 : 8.25;
        Json lines = Json::array({
            Json { { "name", "Base cabinet, maple" }, { "qty", 6 + job % 5 },
                { "unit_price", twoDecimals(489.90 + (job % 7) * 12.35 + revision * 20) },
                { "tax_rate", rate }, { "is_taxable", rate > 0 } },
            Json { { "name", "Quartz countertop (sq ft)" }, { "qty", 38.5 },
                { "unit_price", 74.35 }, { "tax_rate", rate }, { "is_taxable", rate > 0 } },
            Json { { "name", "Pulls, brushed brass" }, { "qty", 24 }, { "unit_price", 12.45 },
                { "tax_rate", rate }, { "is_taxable", rate > 0 } },
        });
        Json body { { "project_id", _projects[std::size_t(job)] },
            { "client_id", _clients[client] }, { "salesperson_id", salespersonOf(job) },
            { "title", "Kitchen – " + std::to_string(job + 1) + (revision ? " (revised)" : "") },
            { "currency", currencyOf(job) }, { "line_items", std::move(lines) } };
        if (job % 4 == 0) {
            body["discount_type"] = "percentage";
            body["discount_value"] = 5;
        }
        // A revision overwrites the first quote's id, so accept() and the commission refer to the
        // latest one.
        _quotes[job] = created(u"/quotes"_s, body);
    }

    // The accepted quote earns its salesperson a commission on its total.
    void accept(int job)
    {
        // The reply carries the total as the backend worked it out, and the commission is based on
        // that figure.
        const Json quote = _writer.send("POST",
            u"/quotes/"_s + QString::fromStdString(_quotes[job]) + u"/mark-accepted"_s,
            Json::object());
        const Json salesperson = salespersonOf(job);
        if (salesperson.is_null())
            return;
        _commissions[job] = created(u"/commissions"_s,
            Json { { "recipient_type", "team_member" }, { "recipient_id", salesperson },
                { "commission_type", "inclusive" }, { "commission_rate_type", "percentage" },
                { "base_amount", quote.value("total", Json(0)) }, { "commission_percentage", 5 },
                { "quote_id", _quotes[job] } });
    }

    // A visit is written in the job's own minute, already with its final status, while its
    // scheduled day may lie after the last day.
    void planActivities(int job, QDate day, const std::string &stage)
    {
        struct Planned {
            const char *type;
            int after; // days after the job came in
        };
        std::vector<Planned> activities { { "template", 4 } };
        if (isSold(stage)) {
            activities.push_back({ "install", 40 });
            if (job % 3 == 0)
                activities.push_back({ "delivery", 35 });
        }
        for (const Planned &activity : activities) {
            const QDate scheduled = day.addDays(activity.after);
            // Most past work is done; one job in six left its visits open, now overdue.
            const bool done = scheduled < _lastDay.addDays(-2) && job % 6 != 5;
            plan(at(day, 8, job % 50), [this, job, activity, scheduled, done, stage] {
                const Json salesperson = salespersonOf(job);
                // Done comes before cancelled: a cancelled job's past template visit is still
                // completed, and only an open one becomes cancelled.
                _writer.send("POST", u"/activities"_s,
                    Json { { "type", activity.type },
                        { "status",
                            stage == "cancelled" && !done ? "cancelled"
                                : done                    ? "completed"
                                                          : "scheduled" },
                        { "project_id", _projects[std::size_t(job)] },
                        { "client_id", _clients[clientOf(job)] },
                        { "scheduled_date", scheduled.toString(Qt::ISODate).toStdString() },
                        { "scheduled_time", "09:00" },
                        { "assigned_to", salesperson.is_null() ? Json() : salesperson },
                        { "force_schedule", true } });
            });
        }
    }

    // The invoices follow the jobs in their order, a few to each, the first some days after the
    // job came in and each next two weeks later.
    void planInvoice(int invoice)
    {
        // With 84 invoices for 42 jobs each job gets two: invoice 5 belongs to job 5 * 42 / 84 =
        // 2. The loop finds that job's first invoice, 4, so invoice 5 is dated 3 + 14 = 17 days
        // after the job came in.
        const int job = int(std::int64_t(invoice) * _size.projects / _size.invoices);
        int first = invoice;
        while (first > 0 && int(std::int64_t(first - 1) * _size.projects / _size.invoices) == job)
            --first;
        // Clamped here as well as in at(), because the issue date, the age and the payment day are
        // taken from this value.
        const QDate day = std::min(jobDay(job).addDays(3 + (invoice - first) * 14), _lastDay);
        const int minute = invoice % 50;
        // In days, unlike the age of a job, which is in months.
        const int age = int(day.daysTo(_lastDay));
        const bool draft = invoice % 29 == 7;
        const bool cancelled = !draft && invoice % 31 == 11;
        // Runs between 9:30 and 9:58, after a project of the same day and before the payment at
        // 11:30 or the cancellation at 11:40.
        plan(at(day, 9, 30 + minute % 29), [this, invoice, job, day, draft] {
            const Json stored
                = _writer.send("POST", u"/invoices"_s, invoiceBody(invoice, job, day, draft));
            _invoices[invoice] = stored["id"].get<std::string>();
            // The payment is a share of the total the backend returned, so it follows the
            // backend's own tax and discount sums.
            _invoiceTotals[invoice] = stored.value("total", 0.0);
        });
        if (draft)
            return;
        if (cancelled) {
            plan(at(day.addDays(1), 11, 40), [this, invoice] {
                _writer.send("PUT", u"/invoices/"_s + QString::fromStdString(_invoices[invoice]),
                    Json { { "status", "cancelled" } });
            });
            return;
        }
        // Older invoices are paid, a few of them in part; the newest are still open.
        double share = 0;
        // Past 60 days every fourth invoice is half paid and the rest in full; from 31 to 60 days
        // the even ones are paid; up to 30 days one in three has a third paid.
        if (age > 60)
            share = invoice % 4 == 3 ? 0.5 : 1.0;
        else if (age > 30)
            share = invoice % 2 == 0 ? 1.0 : 0.0;
        else
            share = invoice % 3 == 0 ? 1.0 / 3.0 : 0.0;
        // An exact comparison works because the share is assigned from literals, never summed up.
        if (share == 0)
            return;
        // Full payments come ten days after the invoice and partial ones after five, or on the
        // last day if that is sooner.
        const QDate paidOn = std::min(day.addDays(share == 1.0 ? 10 : 5), _lastDay);
        plan(at(paidOn, 11, 30), [this, invoice, share, paidOn] {
            _writer.send("POST", u"/payments"_s,
                Json { { "invoice_id", _invoices[invoice] },
                    { "amount", twoDecimals(_invoiceTotals[invoice] * share) },
                    { "payment_method", invoice % 2 ? "Check" : "Cash" },
                    { "payment_date", paidOn.toString(Qt::ISODate).toStdString() },
                    { "status", "completed" } });
        });
    }

    // Called during the replay, not while planning, since it reads the project's stored id.
    Json invoiceBody(int invoice, int job, QDate day, bool draft) const
    {
        const std::size_t client = clientOf(job);
        const bool exempt = exemptFromTax(client);
        const bool reduced = invoice % 6 == 5;
        const double quantity = 2 + invoice % 4;
        const double price = twoDecimals(1234.56 - (invoice % 9) * 17.35);
        Json body { { "client_id", _clients[client] },
            { "project_id", _projects[std::size_t(job)] }, { "status", draft ? "draft" : "sent" },
            { "issue_date", day.toString(Qt::ISODate).toStdString() },
            { "due_date", day.addDays(30).toString(Qt::ISODate).toStdString() },
            { "currency", currencyOf(job) },
            { "line_items",
                Json::array({ Json { { "description", "Cabinetry, progress billing" },
                                  { "quantity", quantity }, { "unit_price", price },
                                  { "is_taxable", true } },
                    Json { { "description", "Installation labour (hours)" },
                        { "quantity", 1.5 + invoice % 3 }, { "unit_price", 85.90 },
                        { "is_taxable", false } } }) } };
        const double discount = invoice % 5 == 0 ? 50.0 : 0.0;
        body["discount_amount"] = discount;
        // Exempt clients send neither a tax nor a rate id.
        if (!exempt) {
            // The tax of the taxable line less its share of the discount, as the editor works it.
            const double lines = quantity * price + (1.5 + invoice % 3) * 85.90;
            // Invoice 0 has 2 * 1234.56 = 2469.12 of cabinetry and 128.85 of labour, 2597.97
            // together. Of the discount of 50, 47.52 falls on the cabinetry, leaving 2421.60
            // taxable, and 8.25 percent of that is 199.78.
            const double taxable = quantity * price - discount * quantity * price / lines;
            body["tax"] = twoDecimals(taxable * (reduced ? 4.5 : 8.25) / 100.0);
            // Has to match the percentage chosen in the line above, or the amount and the named
            // rate would disagree.
            body["tax_rate_id"] = reduced ? _reducedRate : _stateRate;
        }
        return body;
    }

    // A reference, so the caller's writer must live until run() returns; fillShop() sees to that
    // by finishing the run within the call.
    const Writer &_writer;
    ShopSize _size;
    QDate _lastDay;
    QTimeZone _zone;
    QString _company;
    std::vector<std::string> _salespeople;
    std::vector<std::string> _clients;
    std::string _stateRate;
    std::string _reducedRate;
    // Indexed by job number; a place stays empty until the project's event has run.
    std::vector<std::string> _projects;
    // Keyed by job number, like the commissions; jobs without a quote or commission have no entry.
    // The two invoice maps go by invoice number.
    std::map<int, std::string> _quotes;
    std::map<int, std::string> _commissions;
    std::map<int, std::string> _invoices;
    std::map<int, double> _invoiceTotals;
    std::vector<Event> _events;
};

} // namespace

ShopSize everydayShop()
{
    return ShopSize { 14, 42, 84 };
}

ShopSize largeShop()
{
    // Gives each job two or three invoices.
    return ShopSize { 14, 2000, 5000 };
}

void fillShop(const Writer &writer, const ShopSize &size, QDate lastDay, const QTimeZone &zone)
{
    // The temporary lives until run() is done, which covers the closures that hold its address.
    ShopFill(writer, size, lastDay, zone).run();
}

} // namespace reportsshop
