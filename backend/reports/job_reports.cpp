/*
 * Builds job and quote figures by salesperson and by board stage for one period. Projects created
 * in the period become jobs, valued by their accepted quotes; these jobs and then the quotes fill
 * one set of figures per salesperson, from which the rows are written at the end. Sums are kept in
 * cents and turned into amounts for the output. The figures hold pointers into the job list, so
 * that list must be complete and sorted before the tallying starts.
 */
#include "backend/reports/job_reports.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"

#include <algorithm>
#include <cmath>

namespace backend {

namespace {

using documentfigures::Cents;
using documentfigures::fromCents;

// One project of the period. `created` stays text for sorting, `stage` groups the jobs, and `line`
// is the finished output entry, from which later steps read back the id and the value.
struct ReportJob {
    std::string created;
    std::string stage;
    Json line;
};

// `revenue` follows the day a project was created and `acceptedValue` the day a quote was
// accepted, so the two can differ: a project created in March and sold in May brings revenue to
// March's report and accepted value to May's.
struct SalespersonFigures {
    std::string id; // empty: no salesperson
    std::int64_t jobs = 0;
    std::int64_t sold = 0;
    Cents revenue = 0;
    // Borrowed from the job list in jobReports, which must outlive these figures.
    std::vector<const ReportJob *> lines;
    std::int64_t projectsOpened = 0;
    std::int64_t quotesCreated = 0;
    Cents createdValue = 0;
    std::int64_t quotesAccepted = 0;
    Cents acceptedValue = 0;
};

// To the nearest cent, halves up: amounts here are never below 0.
Cents averageTicket(Cents total, std::int64_t count)
{
    // Adding half the divisor before the integer division does the rounding: 1001 cents over 2
    // jobs give (2002 + 2) / 4 = 501. A count of 0 gives 0 instead of a division by zero.
    return count > 0 ? (2 * total + count) / (2 * count) : 0;
}

// Accepted quotes over projects opened, in percent with one decimal, at most 100 (more quotes of
// older projects can be accepted than projects were opened).
double conversionRate(std::int64_t accepted, std::int64_t opened)
{
    // With no project opened the rate is 0, even if quotes of older projects were accepted.
    if (opened < 1)
        return 0.0;
    // Rounding at a thousandfold scale keeps one decimal: 3 accepted of 7 opened give 428.57,
    // rounded to 429, so 42.9.
    return std::min(100.0, std::round(double(accepted) * 1000.0 / double(opened)) / 10.0);
}

// What each project's accepted quote is worth, in the report's currency.
std::map<std::string, Cents> soldJobValues(ReportSources &sources)
{
    std::map<std::string, Cents> values;
    for (const Json &quote : sources.all("quotes")) {
        // Several accepted quotes of one project add up, so 500.00 and 200.00 make 700.00. The day
        // of acceptance plays no part here.
        if (textOf(quote, "status") == "accepted" && sources.inCurrency(quote))
            values[idText(quote.value("project_id", Json()))] += centsOf(quote, "total");
    }
    return values;
}

std::string boardStageOf(ReportSources &sources, const Json &project)
{
    // The slug of the project's board column wins over the project's own `stage` text; a project
    // with neither counts as "lead".
    if (const Json *stage = sources.named("kanban-stages", project, "kanban_stage_id"))
        if (const std::string slug = textOf(*stage, "slug"); !slug.empty())
            return slug;
    const std::string stage = textOf(project, "stage");
    return stage.empty() ? "lead" : stage;
}

// The stages in the board's order, then the keys of no stage of the board, by name.
std::vector<std::string> stagesInBoardOrder(
    ReportSources &sources, const std::map<std::string, int> &keys)
{
    std::vector<const Json *> board;
    for (const Json &stage : sources.all("kanban-stages"))
        board.push_back(&stage);
    // A stage without a sort order is placed as if it had 0, and equal ones keep the order they
    // were read in.
    std::stable_sort(board.begin(), board.end(), [](const Json *a, const Json *b) {
        return numberOf(*a, "sort_order").value_or(0) < numberOf(*b, "sort_order").value_or(0);
    });
    std::vector<std::string> order;
    for (const Json *stage : board) {
        const std::string slug = textOf(*stage, "slug");
        // Columns that no job stands in are left out, and a slug shared by two columns is listed
        // once.
        if (keys.contains(slug) && std::find(order.begin(), order.end(), slug) == order.end())
            order.push_back(slug);
    }
    // With jobs under install, lead and sold, and a board of lead then sold, this adds install at
    // the end.
    for (const auto &[key, count] : keys) {
        if (std::find(order.begin(), order.end(), key) == order.end())
            order.push_back(key);
    }
    return order;
}

Json jobLinesOf(const std::vector<const ReportJob *> &jobs)
{
    Json lines = Json::array();
    for (const ReportJob *job : jobs)
        lines.push_back(job->line);
    return lines;
}

// A salesperson's row opens with their id and name; the row of no salesperson has neither, and
// the client names it.
Json salespersonRow(ReportSources &sources, const SalespersonFigures &person)
{
    if (person.id.empty())
        return Json { { "salesperson_id", nullptr } };
    return Json { { "salesperson_id", person.id },
        { "name", sources.memberName(std::stoll(person.id)) } };
}

// `before` ranks two people by their figures. The rows point into `people`, so the map must
// outlive them.
template <typename Before>
std::vector<const SalespersonFigures *> orderedSalespeople(
    const std::map<std::string, SalespersonFigures> &people, ReportSources &sources, Before before)
{
    std::vector<const SalespersonFigures *> rows;
    for (const auto &[id, person] : people)
        rows.push_back(&person);
    std::stable_sort(
        rows.begin(), rows.end(), [&](const SalespersonFigures *a, const SalespersonFigures *b) {
            // Exactly one of the two has no id here, and the answer is true only when that is `b`,
            // which puts the row of no salesperson last whatever its figures.
            if (a->id.empty() != b->id.empty())
                return b->id.empty();
            // The two calls differ only when one person ranks above the other; ties go on to the
            // names.
            if (before(*a, *b) != before(*b, *a))
                return before(*a, *b);
            return a->id.empty()
                || sources.memberName(std::stoll(a->id)) < sources.memberName(std::stoll(b->id));
        });
    return rows;
}

} // namespace

// `span` gains the creation day of each job and whichever of a quote's two days fall in the
// period, so a quote created earlier but accepted within it adds its acceptance day alone.
Json jobReports(ReportSources &sources, const ReportPeriod &period, DaySpan &span)
{
    const QTimeZone &zone = sources.zone();
    const std::map<std::string, Cents> sold = soldJobValues(sources);
    std::vector<ReportJob> jobs;
    std::map<std::string, std::string> salespersonOfProject;
    for (const Json &project : sources.all("projects")) {
        const std::string id = textOf(project, "id");
        // Filled before the period is checked, because a quote of this period may belong to an
        // older project and need its salesperson.
        salespersonOfProject[id] = idText(project.value("salesperson_id", Json()));
        const QDate day = dayIn(project.value("created_at", Json()), zone);
        if (!period.holds(day))
            continue;
        span.add(day);
        const Json *client = sources.named("clients", project, "client_id");
        const auto value = sold.find(id);
        jobs.push_back(ReportJob { textOf(project, "created_at"), boardStageOf(sources, project),
            Json { { "id", id }, { "code", textOf(project, "code") },
                { "name", textOf(project, "title") },
                { "client_name",
                    client ? textOf(*client, "name") : textOf(project, "client_name") },
                { "value", fromCents(value == sold.end() ? 0 : value->second) } } });
    }
    // Newest first, in the sheets as in the rows.
    std::stable_sort(jobs.begin(), jobs.end(), [](const ReportJob &a, const ReportJob &b) {
        // Jobs with the same creation text go by id, compared as numbers so that 10 comes before
        // 9.
        return a.created != b.created ? a.created > b.created
                                      : std::stoll(a.line["id"].get<std::string>())
                > std::stoll(b.line["id"].get<std::string>());
    });

    std::map<std::string, SalespersonFigures> people;
    const auto personOf = [&people](const std::string &id) -> SalespersonFigures & {
        // The first mention of an id creates its figures, and the id is set so that a new entry
        // knows its own. An empty id collects what belongs to no salesperson.
        SalespersonFigures &person = people[id];
        person.id = id;
        return person;
    };
    std::map<std::string, int> stageCounts;
    std::map<std::string, std::vector<const ReportJob *>> stageJobs;
    for (const ReportJob &job : jobs) {
        ++stageCounts[job.stage];
        // These pointers stay valid because `jobs` is neither extended nor sorted from here on.
        stageJobs[job.stage].push_back(&job);
        SalespersonFigures &person
            = personOf(salespersonOfProject[job.line["id"].get<std::string>()]);
        // Turned back into cents so that the sums carry no floating-point error.
        const Cents value = documentfigures::toCents(job.line["value"].get<double>());
        ++person.jobs;
        ++person.projectsOpened;
        // Only jobs with a value count as sold and enter the average: jobs worth 1000, 500 and 0
        // average 750 over two, not 500 over three.
        person.sold += value > 0;
        person.revenue += value;
        person.lines.push_back(&job);
    }
    OtherCurrencies others;
    for (const Json &quote : sources.all("quotes")) {
        const QDate created = dayIn(quote.value("created_at", Json()), zone);
        const bool accepted = textOf(quote, "status") == "accepted";
        // The acceptance day is read only while the quote stands as accepted; with any other
        // status it is a null QDate.
        const QDate acceptedOn
            = accepted ? dayIn(quote.value("accepted_at", Json()), zone) : QDate();
        if (!period.holds(created) && !period.holds(acceptedOn))
            continue;
        // Every quote counts toward the conversion; only those of the report's currency add to
        // its values, the others are listed apart.
        const bool inCurrency = sources.inCurrency(quote);
        // Added once per quote, even when it was both created and accepted in the period.
        if (!inCurrency)
            others.add(currencyOf(quote), centsOf(quote, "total"));
        std::string id = idText(quote.value("salesperson_id", Json()));
        // The quote's own salesperson comes first, then its project's. An unknown project yields
        // an empty id, and the quote goes to the row of no salesperson.
        if (id.empty())
            id = salespersonOfProject[idText(quote.value("project_id", Json()))];
        SalespersonFigures &person = personOf(id);
        const Cents total = inCurrency ? centsOf(quote, "total") : 0;
        if (period.holds(created)) {
            span.add(created);
            ++person.quotesCreated;
            person.createdValue += total;
        }
        // Tested apart from the creation day: a quote created in January and accepted in February
        // counts as created in January's report, as approved in February's, and as both in one
        // that covers the two months.
        if (period.holds(acceptedOn)) {
            span.add(acceptedOn);
            ++person.quotesAccepted;
            person.acceptedValue += total;
        }
    }

    Json bySalesperson = Json::array();
    for (const SalespersonFigures *person : orderedSalespeople(
             people, sources, [](const SalespersonFigures &a, const SalespersonFigures &b) {
                 return a.revenue != b.revenue ? a.revenue > b.revenue : a.jobs > b.jobs;
             })) {
        // A person known only from quotes has no jobs and gets no row here, but does appear among
        // the quote rows below.
        if (person->jobs == 0)
            continue;
        Json row = salespersonRow(sources, *person);
        row["jobs"] = person->jobs;
        row["revenue"] = fromCents(person->revenue);
        row["avg_ticket"] = fromCents(averageTicket(person->revenue, person->sold));
        row["jobs_detail"] = jobLinesOf(person->lines);
        bySalesperson.push_back(std::move(row));
    }
    Json quotesBySalesperson = Json::array();
    for (const SalespersonFigures *person : orderedSalespeople(
             people, sources, [](const SalespersonFigures &a, const SalespersonFigures &b) {
                 return a.acceptedValue != b.acceptedValue ? a.acceptedValue > b.acceptedValue
                                                           : a.createdValue > b.createdValue;
             })) {
        Json row = salespersonRow(sources, *person);
        row["projects_opened"] = person->projectsOpened;
        row["quotes_created"] = person->quotesCreated;
        row["quotes_created_value"] = fromCents(person->createdValue);
        row["quotes_approved"] = person->quotesAccepted;
        row["quotes_approved_value"] = fromCents(person->acceptedValue);
        row["conversion_rate"] = conversionRate(person->quotesAccepted, person->projectsOpened);
        quotesBySalesperson.push_back(std::move(row));
    }
    Json byStage = Json::object();
    Json byStageJobs = Json::object();
    for (const std::string &stage : stagesInBoardOrder(sources, stageCounts)) {
        // The stages listed are all keys of `stageCounts`, so these lookups add no entries, and
        // both objects hold the same stages.
        byStage[stage] = stageCounts[stage];
        byStageJobs[stage] = jobLinesOf(stageJobs[stage]);
    }
    return Json { { "jobs_by_salesperson", std::move(bySalesperson) },
        { "quotes_by_salesperson", std::move(quotesBySalesperson) },
        { "jobs_by_stage", std::move(byStage) }, { "jobs_by_stage_jobs", std::move(byStageJobs) },
        { "jobs_other_currencies", others.json("quotes") } };
}

} // namespace backend
