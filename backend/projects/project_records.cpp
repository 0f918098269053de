/*
 * Gives a project what its stored fields alone do not hold: a free code, notes, phases, and the
 * figures and texts its pages read. Records are reached through scopes, either a company's
 * collection such as "projects" or a collection under one project such as "projects/phases", where
 * the project's id is the parent. The writing methods judge the request's own input before their
 * first write and refuse by throwing. summaryOf serves both the summary and the details bundle,
 * while nextProjectCode and projectPhaseList stand outside the class for other callers. Ids held
 * inside records are compared as text.
 */
#include "backend/projects/project_records.h"

#include "backend/files/project_uploads.h"
#include "backend/projects/job_header_pdf.h"
#include "backend/projects/stage_requirements.h"
#include "backend/projects/stage_rules.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"

#include <QRegularExpression>

#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const char *const kProjects = "projects";
// The least number of digits in a code. A shorter number is padded with zeros, so 42 becomes
// 00042, while 123456 keeps its six digits.
constexpr int kCodeWidth = 5;
constexpr std::size_t kMaxNoteLength = 10000;

// The code a create or change request gives, from its JSON body or its form.
std::optional<std::string> requestedCode(const Request &request)
{
    // A form gives its code in the first part named "code" that carries no file name. A form
    // without one gives no code at all, and its body is not tried as JSON.
    if (request.form) {
        for (const FormPart &part : *request.form) {
            if (part.name == u"code" && !part.fileName)
                return part.data.trimmed().toStdString();
        }
        return std::nullopt;
    }
    // An absent code and a null one both count as not given, so a change that leaves the code
    // alone passes the check.
    const Json body = parseObjectBody(request.body);
    const auto code = body.find("code");
    if (code == body.end() || code->is_null())
        return std::nullopt;
    // A number is refused, not turned into text: 123 fails where "123" is taken.
    if (!code->is_string())
        throw refusal("code", "The code must be text.");
    return QString::fromStdString(code->get<std::string>()).trimmed().toStdString();
}

// Reads one value of the company's stored JSON as text. The answer is an empty text when the
// company is not found, when the path is absent and when the value is null, so callers cannot tell
// these apart.
std::string companyText(Database &db, std::int64_t companyId, const char *path)
{
    auto read = db.prepare("SELECT json_extract(data, ?) FROM companies WHERE id = ?");
    read.bind(1, std::string(path)).bind(2, companyId);
    std::string value;
    if (read.step() && !read.isNull(0))
        value = read.text(0).toStdString();
    read.run();
    return value;
}

// Reads a list of ids as texts, so that 7 and "7" compare as the same id. Items that are neither
// text nor whole numbers are dropped, and a missing key or a value that is no array gives an empty
// list.
std::vector<std::string> textList(const Json &object, const char *key)
{
    std::vector<std::string> list;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return list;
    for (const Json &item : *found) {
        if (item.is_string())
            list.push_back(item.get<std::string>());
        else if (item.is_number_integer())
            list.push_back(std::to_string(item.get<std::int64_t>()));
    }
    return list;
}

} // namespace

// Judges the code by throwing and writes nothing; the caller stores the project afterwards. A
// missing or blank code passes, so several projects may be without one.
void ProjectRecords::checkCode(
    std::int64_t companyId, const Request &request, std::optional<std::int64_t> projectId)
{
    const auto code = requestedCode(request);
    if (!code || code->empty())
        return;
    if (code->size() > 64)
        throw refusal("code", "The code may have at most 64 characters.");
    const QString wanted = QString::fromStdString(*code);
    // The comparison runs over the projects this listing returns, so it reaches as far as the
    // limit set here.
    ListQuery query;
    query.limit = 100000;
    for (const Json &project : _records.list(scopeOf(companyId, kProjects), query).items) {
        // On a change the project itself is passed over; otherwise saving it with its own
        // unchanged code would be refused.
        if (projectId && recordId(project) == *projectId)
            continue;
        // Case is ignored, so "p-00012" clashes with "P-00012".
        if (QString::fromStdString(textOf(project, "code")).compare(wanted, Qt::CaseInsensitive)
            == 0)
            throw refusal("code", "Another project of the company already has this code.");
    }
}

// Finds the number by going through the codes already given. With the prefix P, a start of 100 and
// the codes P-00007 and p-00120, the result is 121 and "P-00121"; with P-00007 alone the start
// wins and it is "P-00100". Nothing is reserved here: the code is taken once the caller stores it.
DocumentNumber nextProjectCode(Database &db, std::int64_t companyId)
{
    // Dashes go because a dash parts the prefix from the number: " ab-c " becomes "ABC".
    QString prefix = QString::fromStdString(companyText(db, companyId, "$.project_code_prefix"))
                         .trimmed()
                         .toUpper()
                         .remove(u'-');
    // This test follows the clean-up, so a prefix made of dashes alone also falls back to P.
    if (prefix.isEmpty())
        prefix = u"P"_s;
    // The prefix is escaped so that a sign such as a dot in it is matched literally. Both ends are
    // anchored, so "P-00012-A" does not count, and case is ignored because codes may also be typed
    // by hand.
    const QRegularExpression pattern(u"^"_s + QRegularExpression::escape(prefix) + u"-(\\d+)$"_s,
        QRegularExpression::CaseInsensitiveOption);
    // toLongLong gives 0 for text that is no number, so an unset, unreadable or negative start
    // becomes 1.
    std::int64_t next = std::max<qlonglong>(
        1, QString::fromStdString(companyText(db, companyId, "$.project_code_start")).toLongLong());
    // Every code of the company counts, deleted projects' too, so a code is never given twice.
    auto codes = db.prepare("SELECT json_extract(data, '$.code') FROM records WHERE company_id = ? "
                            "AND collection = 'projects' AND parent_id IS NULL");
    codes.bind(1, companyId);
    // The highest number decides, so gaps stay open: codes ending in 3 and 9 lead to 10, not 4.
    while (codes.step()) {
        const auto match = pattern.match(codes.text(0));
        if (match.hasMatch())
            next = std::max<std::int64_t>(next, match.captured(1).toLongLong() + 1);
    }
    const QString code = prefix + u'-' + QString::number(next).rightJustified(kCodeWidth, u'0');
    return DocumentNumber { next, code.toStdString() };
}

// Gives a code to a project that has none. An existing code is refused and never replaced, so a
// code already in use elsewhere keeps its meaning.
Response ProjectRecords::generateCode(std::int64_t companyId, std::int64_t projectId)
{
    const RecordScope scope = scopeOf(companyId, kProjects);
    const Json project = requireRecord(_records, scope, projectId);
    if (!textOf(project, "code").empty())
        throw refusal("code", "The project already has a code.");
    const std::string code = nextProjectCode(_db, companyId).text;
    return Response::ok(*_records.update(scope, projectId, Json { { "code", code } }));
}

// Stores the note and then its entry in the activity log, in that order because the entry's
// metadata carries the stored note's id. The session must have a company, since its id is read
// without a test here.
Response ProjectRecords::addNote(const Session &session, std::int64_t projectId, const Json &body)
{
    FieldReader reader(body);
    const auto note = reader.requiredText("note", kMaxNoteLength);
    // Must come before the note is used: past this line the text is known to be present and within
    // its length.
    reader.throwIfFailed();
    const std::int64_t companyId = *session.companyId;
    const std::string user = std::to_string(session.userId);
    const Json stored = _records.insert(RecordScope { companyId, "projects/notes", projectId },
        Json { { "note", *note }, { "user_id", user } });
    const Json activity
        = _records.insert(RecordScope { companyId, "projects/activities", projectId },
            Json { { "user_id", user }, { "type", "note" }, { "title", "Note added" },
                { "description", *note },
                { "metadata",
                    Json { { "note_id", stored["id"] },
                        { "user_name", userName(_db, session.userId) } } },
                { "icon", "note" }, { "color", nullptr } });
    Response response = Response::ok(activity, 201);
    // The activity is the answer's main content and is repeated under its own key beside the note,
    // so a caller can take both from one reply.
    response.body["activity"] = activity;
    response.body["note"] = stored;
    return response;
}

// Adds phases to those the project already has and answers with the whole list, old and new. The
// request is checked in itself first, then against the existing phases; areas are taken from old
// phases before the new ones are inserted, so that an area stays with one phase.
Response ProjectRecords::split(std::int64_t companyId, std::int64_t projectId, const Json &body)
{
    const auto list = body.find("phases");
    if (list == body.end() || !list->is_array() || list->empty())
        throw refusal("phases", "At least one phase is needed.");
    // The reader serves here to collect failures over the whole list, under keys such as
    // "phases.1.name", so one reply can name several faults.
    FieldReader reader(body);
    std::set<std::string> claimed;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json &phase = (*list)[i];
        const std::string prefix = "phases." + std::to_string(i) + ".";
        if (!phase.is_object()
            || QString::fromStdString(textOf(phase, "name")).trimmed().isEmpty()) {
            reader.fail(prefix + "name", "Each phase needs a name.");
            // A phase without a name claims no areas, so its areas cause no further failures.
            continue;
        }
        for (const std::string &area : textList(phase, "area_ids")) {
            // An insertion that finds the area already there means a second claim. With areas [1,
            // 2] in the first phase and [2, 3] in the second, the failure lands on
            // "phases.1.area_ids"; an area listed twice within one phase fails as well.
            if (!claimed.insert(area).second)
                reader.fail(prefix + "area_ids", "An area belongs to one phase only.");
        }
    }
    reader.throwIfFailed();

    const RecordScope phases { companyId, "projects/phases", projectId };
    ListQuery query;
    query.limit = 1000;
    const auto existing = _records.list(phases, query).items;
    // The flag holds for the whole loop below. Without it the first clash throws before a phase
    // has been changed; with it no clash throws.
    const bool reassign = flagOf(body, "reassign");
    for (const Json &phase : existing) {
        std::vector<std::string> kept;
        for (const std::string &area : textList(phase, "area_ids")) {
            if (!claimed.contains(area))
                kept.push_back(area);
        }
        // An equal size means the request claims none of this phase's areas, so it needs no write.
        // A phase with [1, 2, 3] of which 2 is claimed keeps [1, 3] and is written.
        if (kept.size() == textList(phase, "area_ids").size())
            continue;
        if (!reassign)
            throw refusal("phases",
                "An area already belongs to the phase \"" + textOf(phase, "name")
                    + "\"; confirm to move it.");
        _records.update(phases, recordId(phase), Json { { "area_ids", kept } });
    }

    const Json project = requireRecord(_records, scopeOf(companyId, kProjects), projectId);
    // New phases are numbered on from the count of existing ones: after three phases, the first
    // new one gets 4.
    int order = int(existing.size());
    // A new phase starts at the project's stage and takes over its deadline. "lead" stands in when
    // the project has no stage key; a stage stored as null stays null.
    for (const Json &phase : *list) {
        _records.insert(phases,
            Json {
                { "name", QString::fromStdString(textOf(phase, "name")).trimmed().toStdString() },
                { "area_ids", textList(phase, "area_ids") },
                { "shape_ids", textList(phase, "shape_ids") }, { "total_sqft", nullptr },
                { "stage", project.value("stage", Json("lead")) },
                { "kanban_stage_id", project.value("kanban_stage_id", Json()) },
                { "deadline_at", project.value("deadline", Json()) }, { "sort_order", ++order } });
    }
    Json created = Json::array();
    for (Json &phase : _records.list(phases, query).items)
        created.push_back(withDaysInStage(std::move(phase)));
    return Response::ok(created, 201);
}

// Looks the phase up before it looks at the method, so an unknown phase is reported as not found
// whatever the method is. An empty result means the method is not served here and the request may
// go on.
std::optional<Response> ProjectRecords::phase(
    std::int64_t companyId, std::int64_t phaseId, const Request &request)
{
    // A phase hangs on its project; /phases/{id} names it without the project.
    auto parent = _db.prepare("SELECT parent_id FROM records WHERE company_id = ? AND id = ? "
                              "AND collection = 'projects/phases' AND deleted_at IS NULL");
    parent.bind(1, companyId).bind(2, phaseId);
    std::optional<std::int64_t> projectId;
    if (parent.step())
        projectId = parent.integer(0);
    parent.run();
    if (!projectId)
        throw ApiError::notFound();
    const RecordScope scope { companyId, "projects/phases", *projectId };
    if (request.method == "GET")
        return Response::ok(withDaysInStage(requireRecord(_records, scope, phaseId)));
    if (request.method == "DELETE") {
        _records.remove(scope, phaseId);
        return Response::message(u"Deleted"_s);
    }
    if (request.method != "PUT" && request.method != "PATCH")
        return std::nullopt;
    Json changes = parseObjectBody(request.body);
    // The name is judged if it is given; a change without one keeps the stored name.
    if (changes.contains("name")
        && QString::fromStdString(textOf(changes, "name")).trimmed().isEmpty())
        throw refusal("name", "A phase needs a name.");
    // The stage is set by its id alone: a "stage" text sent along is overwritten with the slug of
    // the stage that was found, so the two fields agree.
    if (changes.contains("kanban_stage_id")) {
        StageRules rules(_db, _records);
        const auto stageId = idOf(changes, "kanban_stage_id");
        const Json stage
            = rules.stageById(companyId, stageId ? std::to_string(*stageId) : std::string());
        const Json current = requireRecord(_records, scope, phaseId);
        const std::string fromStageId = textOf(current, "kanban_stage_id");
        changes["kanban_stage_id"] = std::to_string(recordId(stage));
        changes["stage"] = stage.value("slug", Json("lead"));
        // Saving the same stage again runs no entry check and sets no new time. For a real move
        // the check comes before the update, so a throw from it leaves the phase unsaved.
        if (fromStageId != textOf(changes, "kanban_stage_id")) {
            rules.checkEntry(companyId, fromStageId, stage, phaseId);
            changes["stage_changed_at"] = nowText();
        }
    }
    // Unlike a split, a change has no way to confirm a move: an area held by another phase is
    // refused. The phase itself is skipped so that it can keep its own areas.
    if (changes.contains("area_ids")) {
        const std::vector<std::string> areas = textList(changes, "area_ids");
        ListQuery query;
        query.limit = 1000;
        for (const Json &other :
            _records.list(RecordScope { companyId, "projects/phases", *projectId }, query).items) {
            if (recordId(other) == phaseId)
                continue;
            for (const std::string &area : textList(other, "area_ids")) {
                if (std::find(areas.begin(), areas.end(), area) != areas.end())
                    throw refusal("area_ids", "An area belongs to one phase only.");
            }
        }
    }
    return Response::ok(withDaysInStage(*_records.update(scope, phaseId, changes)));
}

// Sums the records that name the project in their project_id. Amounts are added unrounded and
// rounded to cents at the end, so rounding errors do not pile up.
Json ProjectRecords::summaryOf(std::int64_t companyId, std::int64_t projectId)
{
    const std::string id = std::to_string(projectId);
    // Gives the records themselves, not their number, so one reading can serve both a count and a
    // sum.
    auto count = [&](const char *collection) {
        return recordsWhere(_records, scopeOf(companyId, collection), "project_id", id);
    };
    double quotesTotal = 0.0, invoicesTotal = 0.0, invoicesPaid = 0.0, paymentsTotal = 0.0;
    const auto quotes = count("quotes");
    for (const Json &quote : quotes)
        quotesTotal += amountOf(quote, "total");
    const auto invoices = count("invoices");
    for (const Json &invoice : invoices) {
        invoicesTotal += amountOf(invoice, "total");
        invoicesPaid += amountOf(invoice, "total_paid");
    }
    for (const Json &payment : count("payments"))
        paymentsTotal += netAmount(payment);
    ListQuery query;
    // The count comes from the listing's total, not from the items returned, as no limit is set
    // for this query.
    const auto files = _records.list(RecordScope { companyId, "projects/files", projectId }, query);
    const Json project = requireRecord(_records, scopeOf(companyId, kProjects), projectId);
    return Json { { "stage_warnings", stageWarningsOf(_records, companyId, project) },
        { "quotes_count", quotes.size() }, { "quotes_total", roundedToCents(quotesTotal) },
        { "orders_count", count("orders").size() }, { "invoices_count", invoices.size() },
        { "invoices_total", roundedToCents(invoicesTotal) },
        { "invoices_paid", roundedToCents(invoicesPaid) },
        { "contracts_count", count("contracts").size() },
        { "payments_total", roundedToCents(paymentsTotal) }, { "files_count", files.total },
        { "scheduled_activities_count", count("scheduled-activities").size() } };
}

Response ProjectRecords::summary(std::int64_t companyId, std::int64_t projectId)
{
    return Response::ok(summaryOf(companyId, projectId));
}

Json projectPhaseList(Records &records, std::int64_t companyId, std::int64_t projectId)
{
    ListQuery query;
    query.limit = 1000;
    Json phases = Json::array();
    for (Json &phase :
        records.list(RecordScope { companyId, "projects/phases", projectId }, query).items)
        phases.push_back(withDaysInStage(std::move(phase)));
    return phases;
}

// Gathers in one answer what the project's page needs. References that lead nowhere become null
// and do not make the request fail.
Response ProjectRecords::detailsBundle(std::int64_t companyId, std::int64_t projectId)
{
    ListQuery query;
    query.limit = 1000;
    auto activities
        = _records.list(RecordScope { companyId, "projects/activities", projectId }, query).items;
    // The page gets the activities in the reverse of the order in which the listing gives them.
    std::reverse(activities.begin(), activities.end());
    Json project = requireRecord(_records, scopeOf(companyId, kProjects), projectId);
    // The page shows the client by name, as the full backend embeds it.
    if (const auto clientId = idOf(project, "client_id"))
        project["client"]
            = _records.find(scopeOf(companyId, "clients"), *clientId).value_or(Json());
    // The account's name is set in either case, as null when there is no account, whereas "client"
    // is left out when the project names no client.
    const auto accountId = idOf(project, "bill_to_account_id");
    const auto account
        = accountId ? _records.find(scopeOf(companyId, "accounts"), *accountId) : std::nullopt;
    project["bill_to_account_name"] = account ? account->value("name", Json()) : Json();
    project["phases"] = projectPhaseList(_records, companyId, projectId);
    project["latest_countertop_drawing"]
        = ProjectUploads::latestCountertopDrawing(_records, companyId, projectId);
    return Response::ok(Json { { "project", std::move(project) },
        { "summary", summaryOf(companyId, projectId) }, { "activities", std::move(activities) },
        { "quotes",
            recordsWhere(
                _records, scopeOf(companyId, "quotes"), "project_id", std::to_string(projectId)) },
        { "drawings", Json::array() } });
}

// Collects the header's lines in a fixed order, with the client's name last. Empty fields give no
// line, so the header has no gaps.
Response ProjectRecords::jobHeader(std::int64_t companyId, std::int64_t projectId)
{
    const Json project = requireRecord(_records, scopeOf(companyId, kProjects), projectId);
    QStringList lines;
    for (const char *key : { "code", "title", "address", "city" }) {
        if (const std::string text = textOf(project, key); !text.empty())
            lines.append(QString::fromStdString(text));
    }
    if (const auto clientId = idOf(project, "client_id")) {
        if (const auto client = _records.find(scopeOf(companyId, "clients"), *clientId))
            lines.append(QString::fromStdString(textOf(*client, "name")));
    }
    Response response;
    // The PDF goes out as raw bytes with their own content type, in place of a JSON body.
    response.raw = jobHeaderPdf(lines);
    response.rawType = "application/pdf";
    return response;
}

} // namespace backend
