/*
 * Answers the calendar's text search and cuts a listing down to the user's own activities. The
 * search reads the company's activities in stored order, drops those that fail the rights or list
 * filters, joins the rest with their project and looks for the folded query in one text made of
 * several fields. Query and searched text pass through the same folding, which is what lets them
 * meet whatever their case or accents.
 */
#include "backend/calendar/calendar.h"

#include "backend/calendar/activity_view.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/activity_rights.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kSearchPageSize = 30;
constexpr std::int64_t kLargestSearchPage = 100;

// Lower case without accents: "Conceição" and "conceicao" read the same.
QString foldedForSearch(const QString &text)
{
    // Form D splits "ç" into "c" and a combining cedilla; the loop then drops the mark and keeps
    // the letter.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

QString searchedText(const Json &record, const char *key)
{
    const auto found = record.find(key);
    if (found == record.end())
        return {};
    if (found->is_string())
        return fromStd(found->get<std::string>());
    // Integer ids become decimal text, so that a stored 17 equals the "17" of a query string.
    // Null, fractional and nested values read as empty.
    return found->is_number_integer() ? QString::number(found->get<std::int64_t>()) : QString();
}

bool listedIn(const QStringList &wanted, const Json &record, const char *key)
{
    // An empty filter lets every record through.
    return wanted.isEmpty() || wanted.contains(searchedText(record, key));
}

QString searchHaystack(const Json &activity)
{
    QStringList parts;
    for (const char *key :
        { "type", "notes", "address", "address_line_2", "city", "state", "zip_code" })
        parts.append(searchedText(activity, key));
    if (const auto project = activity.find("project");
        project != activity.end() && project->is_object()) {
        parts.append(searchedText(*project, "title"));
        if (const auto client = project->find("client");
            client != project->end() && client->is_object())
            parts.append(searchedText(*client, "name"));
    }
    // The line break keeps a one-line query from matching across the end of one field and the
    // start of the next.
    return foldedForSearch(parts.join(u'\n'));
}

} // namespace

Json Calendar::withProject(std::int64_t companyId, Json activity)
{
    return shownActivity(_db, _records, companyId, std::move(activity));
}

Response Calendar::ownPage(const Session &session, const Response &listed, const Request &request)
{
    std::vector<Json> own;
    for (const Json &activity : listed.body.value("data", Json::array())) {
        if (isOwnActivity(session, activity))
            own.push_back(activity);
    }
    return pageOf(std::move(own), request);
}

Response Calendar::search(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const bool ownOnly = seesOnlyAssignedActivities(session);
    // Empty text is contained in every haystack, so a request without `q` filters by the lists and
    // rights alone.
    const QString text = foldedForSearch(request.queryValue(u"q"_s).trimmed().left(200));
    const QStringList types = request.queryValue(u"type"_s).split(u',', Qt::SkipEmptyParts);
    const QStringList assignees
        = request.queryValue(u"assigned_to"_s).split(u',', Qt::SkipEmptyParts);
    const QStringList salespeople
        = request.queryValue(u"salesperson_id"_s).split(u',', Qt::SkipEmptyParts);
    const QString asked = request.queryValue(u"per_page"_s);
    // A `per_page` that is no number reads as 0 and is raised to 1; 500 comes down to 100.
    const std::int64_t perPage = asked.isEmpty()
        ? kSearchPageSize
        : std::clamp<std::int64_t>(asked.toLongLong(), 1, kLargestSearchPage);
    ListQuery query;
    query.limit = 100000;
    Json found = Json::array();
    for (Json &activity : _records.list({ companyId, "activities", std::nullopt }, query).items) {
        if (std::int64_t(found.size()) >= perPage)
            break;
        // These tests need only the stored record, so they come before the project is joined and
        // the haystack built.
        if ((ownOnly && !isOwnActivity(session, activity)) || !listedIn(types, activity, "type")
            || !listedIn(assignees, activity, "assigned_to")
            || !listedIn(salespeople, activity, "salesperson_id"))
            continue;
        Json shown = withProject(companyId, std::move(activity));
        if (searchHaystack(shown).contains(text))
            found.push_back(std::move(shown));
    }
    // The first page alone, as a paged list gives it.
    Response response;
    response.body = Json { { "success", true }, { "data", std::move(found) },
        { "meta", { { "current_page", 1 }, { "last_page", 1 }, { "per_page", perPage } } } };
    return response;
}

} // namespace backend
