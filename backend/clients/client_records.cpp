/*
 * Serves what clients and accounts need beyond plain storage: figures summed from projects, quotes
 * and orders, checks before a write, actions such as locking, tag filters, and the linking of
 * clients to accounts. The figures are computed when a client is read and put on the copy being
 * answered. checkWrite() guards fields that control() sets, while control() writes through the
 * record store directly, so a field added to one usually concerns the other. Clients are tied to
 * an account by account_id, with the account's name copied beside it.
 */
#include "backend/clients/client_records.h"

#include "backend/billing/billed_parties.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/owned_fields.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// As many of an account's contact people as the stand-in lists at once.
constexpr std::int64_t kMaxAccountContacts = 1000;

// Domains of public mail services: clients sharing one of them have nothing else in common.
const std::set<std::string> kPublicMailDomains = { "gmail.com", "googlemail.com", "yahoo.com",
    "hotmail.com", "outlook.com", "live.com", "msn.com", "icloud.com", "me.com", "aol.com",
    "proton.me", "protonmail.com", "gmx.com", "mail.com", "yandex.com", "zoho.com", "uol.com.br",
    "bol.com.br", "terra.com.br", "sapo.pt" };

std::string domainOf(const std::string &email)
{
    const auto at = email.rfind('@');
    if (at == std::string::npos || at + 1 >= email.size())
        return {};
    return QString::fromStdString(email.substr(at + 1)).trimmed().toLower().toStdString();
}

// Folds tags the same way listByTags() folds the ones asked for, so that a plain set lookup
// matches them: " VIP " becomes "vip". A missing or non-array field gives an empty set, and
// entries that are not text are skipped.
std::set<std::string> tagsOf(const Json &client)
{
    std::set<std::string> tags;
    const auto found = client.find("tags");
    if (found != client.end() && found->is_array()) {
        for (const Json &tag : *found) {
            if (tag.is_string())
                tags.insert(QString::fromStdString(tag.get<std::string>())
                                .trimmed()
                                .toLower()
                                .toStdString());
        }
    }
    return tags;
}

// "oak-homes.co.uk" is proposed as "Oak Homes".
std::string nameFromDomain(const std::string &domain)
{
    QString label = QString::fromStdString(domain).section(u'.', 0, 0);
    label.replace(u'-', u' ');
    // Skipping empty parts guarantees each word a first character, which the indexing below needs:
    // "oak--homes" would otherwise yield an empty word in the middle.
    QStringList words = label.split(u' ', Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(u' ').toStdString();
}

} // namespace

Response ClientRecords::accountContacts(std::int64_t companyId, std::int64_t accountId)
{
    requireRecord(_records, scopeOf(companyId, "accounts"), accountId);
    ListQuery query;
    query.limit = kMaxAccountContacts;
    Json contacts = Json::array();
    for (Json &contact : _records.list({ companyId, "accounts/contacts", accountId }, query).items)
        contacts.push_back(std::move(contact));
    return Response::ok(Json { { "contacts", std::move(contacts) } });
}

void ClientRecords::refuseAccountWithClients(std::int64_t companyId, std::int64_t accountId)
{
    requireRecord(_records, scopeOf(companyId, "accounts"), accountId);
    // The id is passed as text because recordsWhere() is given a text value to match.
    const std::vector<Json> clients = recordsWhere(
        _records, scopeOf(companyId, "clients"), "account_id", std::to_string(accountId));
    if (!clients.empty()) {
        throw ApiError(422, "account_has_clients",
            "This account still has " + std::to_string(clients.size())
                + " client(s). Move them to another account before deleting it.");
    }
}

namespace {

// What one client's records add up to. The zeros are also the answer for a client without records,
// and the two sums stay unrounded until applyFigures(), so rounding happens once and not per
// order.
struct ClientFigures {
    std::size_t projects = 0;
    std::size_t activeProjects = 0;
    std::size_t quotes = 0;
    std::size_t orders = 0;
    double pending = 0;
    double revenue = 0;
};

// A read of the company's records whose client, the expression `sql` ends with, is one of
// `clientIds`; the company is the statement's first value.
Statement clientsRead(Database &db, std::int64_t companyId, std::string sql,
    const std::vector<std::string> &clientIds)
{
    // `sql` must end right after the expression to compare. Two ids append " IN (?, ?)" and are
    // bound at places 2 and 3, since place 1 is the company's. The ids are bound and never written
    // into the statement's text. Both callers return early on an empty list, so the brackets are
    // not left empty.
    sql += " IN (";
    for (std::size_t i = 0; i < clientIds.size(); ++i)
        sql += i == 0 ? "?" : ", ?";
    sql += ")";
    auto read = db.prepare(sql.c_str());
    read.bind(1, companyId);
    for (std::size_t i = 0; i < clientIds.size(); ++i)
        read.bind(int(i) + 2, clientIds[i]);
    return read;
}

// The projects, quotes and orders of the given clients, each read as the few fields counted.
std::map<std::string, ClientFigures> figuresOf(
    Database &db, std::int64_t companyId, const std::vector<std::string> &clientIds)
{
    std::map<std::string, ClientFigures> figures;
    if (clientIds.empty())
        return figures;
    // The cast lets a client_id stored as a number or as text match the ids, which are bound as
    // text. Building a small object in SQL spares parsing each whole record, but a further field
    // to count must be added here before the loop can read it.
    std::string sql
        = "SELECT collection, CAST(json_extract(data, '$.client_id') AS TEXT), "
          "json_object('status', json_extract(data, '$.status'), 'balance_due', "
          "json_extract(data, '$.balance_due'), 'total', json_extract(data, '$.total')) "
          "FROM records WHERE company_id = ? AND collection IN ('projects', 'quotes', "
          "'orders') AND parent_id IS NULL AND deleted_at IS NULL "
          "AND CAST(json_extract(data, '$.client_id') AS TEXT)";
    auto read = clientsRead(db, companyId, std::move(sql), clientIds);
    while (read.step()) {
        // The first row of a client creates its entry with zeros. A client without rows gets no
        // entry at all, which addClientFigures() fills in.
        ClientFigures &of = figures[read.text(1).toStdString()];
        const QString collection = read.text(0);
        const Json fields = parseStored(read.bytes(2));
        const std::string status = textOf(fields, "status");
        if (collection == u"projects") {
            ++of.projects;
            // Active means not finished: any other status counts, an empty one included.
            if (status != "completed" && status != "cancelled" && status != "archived")
                ++of.activeProjects;
        } else if (collection == u"quotes") {
            ++of.quotes;
        } else {
            // The query admits three collections, so what is left here is an order. Another name
            // added to its list would be counted as an order unless it gets a branch of its own.
            ++of.orders;
            // A cancelled order neither brings in nor owes anything.
            if (status != "cancelled") {
                of.pending += amountOf(fields, "balance_due");
                of.revenue += amountOf(fields, "total");
            }
        }
    }
    read.run();
    return figures;
}

// The QuickBooks customer each of the given clients is mapped to: the link lives on the
// pretend QuickBooks side, so a client reads it from there and no client write can set it.
std::map<std::string, std::string> quickBooksCustomersOf(
    Database &db, std::int64_t companyId, const std::vector<std::string> &clientIds)
{
    std::map<std::string, std::string> customers;
    if (clientIds.empty())
        return customers;
    std::string sql = "SELECT CAST(json_extract(data, '$.local_client_id') AS TEXT), id "
                      "FROM records WHERE company_id = ? AND collection = 'qb.customers' "
                      "AND parent_id IS NULL AND deleted_at IS NULL "
                      "AND CAST(json_extract(data, '$.local_client_id') AS TEXT)";
    auto read = clientsRead(db, companyId, std::move(sql), clientIds);
    // Should several customers name the same client, the last row read wins.
    while (read.step())
        customers[read.text(0).toStdString()] = read.text(1).toStdString();
    return customers;
}

// With an enabled limit of 1000 and 250.50 pending, 749.50 is available. With 1200 pending the
// available credit is -200 and the client is over its limit; at exactly 1000 it has 0 left and is
// not over. Without an enabled limit the available credit is null, meaning no bound, and the
// client is never over.
void applyFigures(Json &client, const ClientFigures &of)
{
    const double pending = roundedToCents(of.pending);
    client["projects_count"] = of.projects;
    client["jobs_count"] = of.projects;
    client["active_projects_count"] = of.activeProjects;
    client["quotes_count"] = of.quotes;
    client["orders_count"] = of.orders;
    client["pending_amount"] = pending;
    client["total_revenue"] = roundedToCents(of.revenue);
    const auto limit = numberOf(client, "credit_limit");
    const bool limited = limit && client.value("credit_limit_enabled", false) == true;
    client["available_credit"] = limited ? Json(roundedToCents(*limit - pending)) : Json();
    client["is_over_credit_limit"] = limited && pending > *limit;
}

} // namespace

void addClientFigures(Database &db, std::int64_t companyId, std::vector<Json> &clients)
{
    // The ids are gathered first so that the whole list costs two queries however many clients it
    // holds. A client without a readable id is left as it is, without any of the fields added
    // here.
    std::vector<std::string> ids;
    for (const Json &client : clients) {
        if (const auto id = idOf(client, "id"))
            ids.push_back(std::to_string(*id));
    }
    const std::map<std::string, ClientFigures> figures = figuresOf(db, companyId, ids);
    const std::map<std::string, std::string> customers = quickBooksCustomersOf(db, companyId, ids);
    for (Json &client : clients) {
        const auto id = idOf(client, "id");
        if (!id)
            continue;
        const auto found = figures.find(std::to_string(*id));
        applyFigures(client, found == figures.end() ? ClientFigures {} : found->second);
        const auto customer = customers.find(std::to_string(*id));
        client["quickbooks_customer_id"]
            = customer == customers.end() ? Json() : Json(customer->second);
    }
}

Json withClientFigures(Database &db, std::int64_t companyId, Json client)
{
    // A list of one goes through the same path as many, so a single client and a listed one carry
    // the same figures.
    std::vector<Json> one { std::move(client) };
    addClientFigures(db, companyId, one);
    return std::move(one.front());
}

Response ClientRecords::withFigures(std::int64_t companyId, Json client)
{
    return Response::ok(
        withClientFigures(_db, companyId, withAccountName(_records, companyId, std::move(client))));
}

Response ClientRecords::remove(const Session &session, std::int64_t clientId, bool detachProjects)
{
    // The session must belong to a company by now: the optional is read without a test, here as in
    // checkWrite() and control().
    const std::int64_t companyId = *session.companyId;
    const RecordScope clients = scopeOf(companyId, "clients");
    requireRecord(_records, clients, clientId);
    const RecordScope projects = scopeOf(companyId, "projects");
    // Detached projects stay, without the client; otherwise they go to the trash with it.
    for (const Json &project :
        recordsWhere(_records, projects, "client_id", QString::number(clientId).toStdString())) {
        const std::int64_t projectId = *idOf(project, "id");
        if (detachProjects)
            _records.update(
                projects, projectId, Json { { "client_id", nullptr }, { "client_name", nullptr } });
        else
            _records.remove(projects, projectId, session.userId);
    }
    // The client goes last, so a failure among its projects leaves it in place and the removal can
    // be asked for again.
    _records.remove(clients, clientId, session.userId);
    return Response::ok(Json { { "id", std::to_string(clientId) } });
}

void ClientRecords::checkWrite(
    const Session &session, const Json &body, std::optional<std::int64_t> clientId)
{
    const std::int64_t companyId = *session.companyId;
    // Stays empty when a client is being created. The body is then compared with a record that
    // holds nothing but is_active set to true, and the credit fields checked further down may come
    // with it.
    std::optional<Json> stored;
    if (clientId)
        stored = requireRecord(_records, scopeOf(companyId, "clients"), *clientId);
    // Locking and deactivating are the client's actions; its credit limit and purchase-order
    // rule, once it exists, too.
    refuseOwnedChanges(stored.value_or(Json { { "is_active", true } }), body,
        { "is_locked", "locked_at", "locked_by", "locked_reason", "is_active", "deactivated_at",
            "deactivation_reason" });
    if (stored) {
        refuseOwnedChanges(*stored, body,
            { "credit_limit", "credit_limit_enabled", "credit_limit_notes",
                "credit_limit_approved_at", "credit_limit_approved_by", "po_required" });
    }
    // A discount is the right's to give; sending the stored one back unchanged is no change.
    const auto discount = body.find("discount_percentage");
    // With 10 stored, sending 10 passes and sending 15 needs the right. On creation there is
    // nothing to compare with, so any number needs it, 0 included.
    if (discount != body.end() && !discount->is_null()
        && (!stored
            || numberOf(*stored, "discount_percentage") != numberOf(body, "discount_percentage")))
        requirePermission(session, "crm.set_client_discount");
    // clientWithEmail() compares against folded addresses and does not fold its argument, so the
    // trimming and lower case belong here. A blank address ends the check, which lets any number
    // of clients go without one.
    const std::string email
        = QString::fromStdString(textOf(body, "email")).trimmed().toLower().toStdString();
    if (email.empty())
        return;
    // The client being written is left out of the search, otherwise saving it with its own address
    // would be refused.
    if (const std::optional<std::int64_t> holder = clientWithEmail(companyId, email, clientId)) {
        ApiError taken(422, "CLIENT_EMAIL_EXISTS", "A client with this e-mail already exists.");
        taken.extra["existing_client_id"] = std::to_string(*holder);
        throw taken;
    }
}

std::optional<std::int64_t> ClientRecords::clientWithEmail(
    std::int64_t companyId, const std::string &email, std::optional<std::int64_t> except)
{
    // SQLite lowers letters of ASCII only, as the index does: an address of ASCII letters is
    // found through it. Folding keeps a letter of ASCII within ASCII, so any other address can
    // only be held by a client whose address has letters beyond ASCII too: those clients are
    // read through an index of their own and their addresses folded here.
    if (!std::all_of(email.begin(), email.end(), [](unsigned char c) { return c < 0x80; }))
        return clientWithUnicodeEmail(companyId, email, except);
    // SQLite uses an index on an expression only where the query repeats that expression, so the
    // lower(trim(...)) form has to change together with the index. The listed character codes are
    // the space and the ASCII white space from tab to carriage return; trim() without them would
    // strip spaces alone.
    auto found = _db.prepare(
        "SELECT id FROM records WHERE company_id = ? AND collection = 'clients' "
        "AND deleted_at IS NULL AND json_extract(data, '$.email') IS NOT NULL "
        "AND lower(trim(json_extract(data, '$.email'), char(32, 9, 10, 11, 12, 13))) = ? "
        "AND id IS NOT ? LIMIT 1");
    found.bind(1, companyId).bind(2, email);
    // With NULL bound, "id IS NOT ?" holds for every row, so nobody is left out. Written with
    // "!=", the comparison would itself be NULL and no row would match.
    if (except)
        found.bind(3, *except);
    else
        found.bindNull(3);
    if (!found.step())
        return std::nullopt;
    const std::int64_t id = found.integer(0);
    found.run();
    return id;
}

std::optional<std::int64_t> ClientRecords::clientWithUnicodeEmail(
    std::int64_t companyId, const std::string &email, std::optional<std::int64_t> except)
{
    // An address has letters beyond ASCII when it takes more bytes than characters: "é" is one
    // character and two bytes. INDEXED BY makes the statement fail to prepare, instead of scanning
    // the table, when that index is gone or cannot serve these conditions.
    auto candidates = _db.prepare("SELECT id, json_extract(data, '$.email') FROM records "
                                  "INDEXED BY records_client_email_unicode WHERE company_id = ? "
                                  "AND collection = 'clients' AND deleted_at IS NULL "
                                  "AND length(CAST(json_extract(data, '$.email') AS BLOB)) "
                                  "> length(json_extract(data, '$.email')) AND id IS NOT ?");
    candidates.bind(1, companyId);
    if (except)
        candidates.bind(2, *except);
    else
        candidates.bindNull(2);
    while (candidates.step()) {
        if (candidates.text(1).trimmed().toLower().toStdString() == email) {
            const std::int64_t id = candidates.integer(0);
            candidates.run();
            return id;
        }
    }
    return std::nullopt;
}

std::vector<Json> ClientRecords::all(std::int64_t companyId, const char *collection)
{
    ListQuery query;
    query.limit = 100000;
    return _records.list(scopeOf(companyId, collection), query).items;
}

std::optional<Response> ClientRecords::listByTags(std::int64_t companyId, const Request &request)
{
    // "VIP, ,new" asks for "vip" and "new": blanks between commas are dropped and repeated tags
    // merge.
    std::set<std::string> wanted;
    for (const QString &tag : request.queryValue(u"tags"_s).split(u',', Qt::SkipEmptyParts)) {
        if (!tag.trimmed().isEmpty())
            wanted.insert(tag.trimmed().toLower().toStdString());
    }
    // No value, as opposed to an empty page, tells the caller that no tags were asked for and that
    // this filter has nothing to answer.
    if (wanted.empty())
        return std::nullopt;
    ListQuery query;
    query.limit = 100000;
    for (const char *key : { "status", "type", "source", "account_id" }) {
        const QString value = request.queryValue(QString::fromLatin1(key));
        // "all" stands for no filter, like a missing value, and must not be compared with the
        // stored field.
        if (!value.isEmpty() && value != u"all")
            query.equals.emplace_back(key, toStd(value));
    }
    query.search = toStd(request.queryValue(u"search"_s).trimmed().left(200));
    // A client is listed when it carries any of the tags asked for.
    std::vector<Json> matching;
    // The store applies the plain filters and the search, the loop the tags. Paging therefore has
    // to wait until the loop is done, or pages would come out short and the total wrong.
    for (Json &client : _records.list(scopeOf(companyId, "clients"), query).items) {
        const std::set<std::string> tags = tagsOf(client);
        if (std::any_of(wanted.begin(), wanted.end(),
                [&tags](const std::string &tag) { return tags.contains(tag); }))
            matching.push_back(std::move(client));
    }
    // The figures are read for all matches, not just for those of the page that pageOf() then
    // picks.
    addClientFigures(_db, companyId, matching);
    return pageOf(std::move(matching), request);
}

Response ClientRecords::filterOptions(std::int64_t companyId)
{
    std::map<std::string, std::string> tags; // lower case to the first spelling seen
    std::set<std::string> sources;
    for (const Json &client : all(companyId, "clients")) {
        if (const auto found = client.find("tags"); found != client.end() && found->is_array()) {
            for (const Json &tag : *found) {
                const std::string text = tag.is_string()
                    ? QString::fromStdString(tag.get<std::string>()).trimmed().toStdString()
                    : std::string();
                if (!text.empty())
                    tags.emplace(QString::fromStdString(text).toLower().toStdString(), text);
            }
        }
        if (const std::string source = textOf(client, "source"); !source.empty())
            sources.insert(source);
    }
    Json tagList = Json::array();
    // The map is ordered by the lower-case key, so "apple" comes before "Zinc" whatever their
    // spelling.
    for (const auto &[key, spelling] : tags)
        tagList.push_back(spelling);
    return Response::ok(Json { { "tags", std::move(tagList) }, { "sources", Json(sources) } });
}

Response ClientRecords::control(
    const Session &session, std::int64_t clientId, const QString &word, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const std::string now = nowText();
    const std::int64_t user = session.userId;
    // A missing or blank reason is stored as null, not as empty text.
    auto reason = [&body] {
        const std::string text
            = QString::fromStdString(textOf(body, "reason")).trimmed().toStdString();
        return text.empty() ? Json() : Json(text);
    };
    // Only a JSON boolean is taken: the text "true" or the number 1 is refused, with the error
    // naming the key that was read.
    auto flag = [&body](const char *key) {
        const auto found = body.find(key);
        if (found == body.end() || !found->is_boolean())
            throw refusal(key, std::string("The ") + key + " field must be true or false.");
        return found->get<bool>();
    };
    // Each branch fills in just the keys it changes. The test before the update reads absent keys
    // as true, so an action such as locking leaves the portal links alone.
    Json changes;
    if (word == u"po-required") {
        changes = Json { { "po_required", flag("po_required") } };
    } else if (word == u"portal-access") {
        // The body's key is `enabled`, the stored field `portal_enabled`.
        changes = Json { { "portal_enabled", flag("enabled") } };
    } else if (word == u"credit-limit" && request.method == "DELETE") {
        // This branch has to stand before the plain credit-limit one, which would demand a number
        // that a DELETE need not send. It clears the approval along with the limit, so no approver
        // stays on a limit that is gone.
        changes = Json { { "credit_limit", nullptr }, { "credit_limit_enabled", false },
            { "credit_limit_notes", nullptr }, { "credit_limit_approved_at", nullptr },
            { "credit_limit_approved_by", nullptr } };
    } else if (word == u"credit-limit") {
        const auto limit = numberOf(body, "credit_limit");
        // Zero is a real limit and not the absence of one: any pending amount then puts the client
        // over it.
        if (!limit || *limit < 0)
            throw refusal("credit_limit", "The credit limit must be a number of zero or more.");
        changes = Json { { "credit_limit", roundedToCents(*limit) },
            { "credit_limit_enabled", true }, { "credit_limit_notes", body.value("notes", Json()) },
            { "credit_limit_approved_at", now }, { "credit_limit_approved_by", user } };
    } else if (word == u"lock" || word == u"unlock") {
        const bool lock = word == u"lock";
        // Unlocking sets the time, user and reason to null, so these fields describe the present
        // lock and keep no trace of an earlier one.
        changes = Json { { "is_locked", lock }, { "locked_at", lock ? Json(now) : Json() },
            { "locked_by", lock ? Json(user) : Json() },
            { "locked_reason", lock ? reason() : Json() } };
    } else {
        // Any word not matched above lands here, and all but "deactivate" make the client active,
        // so the caller must pass in known words only. `status` is written together with
        // `is_active` to keep the two in agreement.
        const bool deactivate = word == u"deactivate";
        changes
            = Json { { "is_active", !deactivate }, { "status", deactivate ? "inactive" : "active" },
                  { "deactivated_at", deactivate ? Json(now) : Json() },
                  { "deactivation_reason", deactivate ? reason() : Json() } };
    }
    // Turning the portal off or deactivating the client ends its portal links for good.
    if (changes.value("portal_enabled", true) == false || changes.value("is_active", true) == false)
        endPortalLinks(*session.companyId, clientId);
    // The links are ended before this update, so if ending them fails the client stays as it was.
    // The dereference needs the client to exist.
    return withFigures(*session.companyId,
        *_records.update(scopeOf(*session.companyId, "clients"), clientId, changes));
}

void ClientRecords::endPortalLinks(std::int64_t companyId, std::int64_t clientId)
{
    // The rows are deleted and not marked, so turning the portal on again does not revive old
    // links.
    auto end = _db.prepare("DELETE FROM secrets WHERE kind = 'client-magic-link' AND "
                           "company_id = ? AND record_id = ?");
    end.bind(1, companyId).bind(2, clientId).run();
}

Response ClientRecords::groupingSuggestions(std::int64_t companyId)
{
    std::map<std::string, Json> accountsByDomain;
    for (const Json &account : all(companyId, "accounts")) {
        std::string domain = domainOf(textOf(account, "email"));
        if (domain.empty()) {
            const QString site = QString::fromStdString(textOf(account, "website")).toLower();
            domain = site.section(u"//"_s, -1).section(u'/', 0, 0).remove(u"www."_s).toStdString();
        }
        // emplace() keeps the first account seen for a domain; later ones with the same domain are
        // not offered.
        if (!domain.empty() && !kPublicMailDomains.contains(domain))
            accountsByDomain.emplace(domain, account);
    }
    std::map<std::string, std::vector<Json>> loose;
    int unassigned = 0;
    for (const Json &client : all(companyId, "clients")) {
        if (idOf(client, "account_id"))
            continue;
        // Counted before the domain is looked at, so clients with public or missing addresses are
        // included. Two clients at oak.com and one at gmail.com give 3 unassigned and 2 groupable.
        ++unassigned;
        const std::string domain = domainOf(textOf(client, "email"));
        if (!domain.empty() && !kPublicMailDomains.contains(domain))
            loose[domain].push_back(client);
    }
    Json suggestions = Json::array();
    int groupable = 0;
    for (const auto &[domain, clients] : loose) {
        const auto account = accountsByDomain.find(domain);
        // Two clients make a group; one client joins an account that already exists.
        if (clients.size() < 2 && account == accountsByDomain.end())
            continue;
        groupable += int(clients.size());
        Json members = Json::array();
        for (const Json &client : clients)
            members.push_back(
                Json { { "id", client["id"] }, { "name", client.value("name", Json("")) },
                    { "email", client.value("email", Json()) },
                    { "phone", client.value("phone", Json()) } });
        // A null existing_account marks a group that would need a new account, for which the
        // suggested name is meant.
        suggestions.push_back(Json { { "domain", domain },
            { "suggested_name", nameFromDomain(domain) }, { "suggested_type", "contractor" },
            { "existing_account",
                account == accountsByDomain.end()
                    ? Json()
                    : Json { { "id", account->second["id"] },
                        { "name", account->second.value("name", Json("")) } } },
            { "client_count", clients.size() }, { "clients", std::move(members) } });
    }
    return Response::ok(Json { { "suggestions", suggestions },
        { "meta",
            { { "groupable_clients", groupable }, { "unassigned_clients", unassigned },
                { "groups_total", suggestions.size() } } } });
}

namespace {

// What a client and the account made with it (or for it) share.
constexpr const char *kTwinDetails[] = { "email", "phone", "cell", "locale", "address",
    "address_line_2", "city", "state", "zip_code", "country", "latitude", "longitude", "place_id",
    "formatted_address", "notes", "tax_exempt", "po_required" };

// Works in both directions, from client to account and back. Nulls are left out so the twin gets
// no empty fields, and name, type and status are left to the callers.
Json twinDetailsOf(const Json &record)
{
    Json details = Json::object();
    for (const char *key : kTwinDetails) {
        const auto value = record.find(key);
        if (value != record.end() && !value->is_null())
            details[key] = *value;
    }
    return details;
}

// Anything but a JSON true counts as not asked, without an error, unlike the strict flags of
// control().
bool asked(const Json &body, const char *flag)
{
    const auto value = body.find(flag);
    return value != body.end() && value->is_boolean() && value->get<bool>();
}

} // namespace

Json ClientRecords::withNewAccount(std::int64_t companyId, const Json &body, Json client)
{
    const auto clientId = idOf(client, "id");
    // A client that already has an account is returned untouched, so passing in the result of an
    // earlier call makes no second account.
    if (!asked(body, "create_account") || !clientId || idOf(client, "account_id"))
        return client;
    Json account = twinDetailsOf(client);
    const std::string accountName = textOf(body, "account_name");
    account["name"] = accountName.empty() ? textOf(client, "name") : accountName;
    account["type"] = "contractor";
    account["status"] = "active";
    const Json stored = _records.insert(scopeOf(companyId, "accounts"), account);
    // If the update yields no record, the caller gets back the client it passed in.
    return _records
        .update(scopeOf(companyId, "clients"), *clientId,
            Json { { "account_id", stored.value("id", Json()) },
                { "account_name", stored.value("name", Json()) } })
        .value_or(client);
}

void ClientRecords::addTwinClient(std::int64_t companyId, const Json &body, const Json &account)
{
    const std::string name = textOf(account, "name");
    // The account must be the stored one, since its id is what links the new client to it. Without
    // a name no client is made.
    if (!asked(body, "create_client") || !idOf(account, "id") || name.empty())
        return;
    Json client = twinDetailsOf(account);
    client["name"] = name;
    client["status"] = "active";
    client["account_id"] = account.value("id", Json());
    client["account_name"] = name;
    _records.insert(scopeOf(companyId, "clients"), client);
}

Response ClientRecords::groupClients(std::int64_t companyId, const Json &body)
{
    const auto ids = body.find("client_ids");
    if (ids == body.end() || !ids->is_array() || ids->empty())
        throw refusal("client_ids", "Choose the clients to group.");
    const RecordScope clients = scopeOf(companyId, "clients");
    std::vector<std::int64_t> clientIds;
    // Every id is checked before anything is written, so one bad id leaves all clients as they
    // were and creates no account. Repeated ids are kept, so `linked` counts entries: [5, 5]
    // answers 2.
    for (const Json &id : *ids) {
        const auto parsed = idOf(Json { { "id", id } }, "id");
        if (!parsed || !_records.find(clients, *parsed))
            throw refusal("client_ids", "A client does not exist.");
        clientIds.push_back(*parsed);
    }
    const RecordScope accounts = scopeOf(companyId, "accounts");
    Json account;
    // A null account_id counts as absent and leads to a new account. Any other value must name an
    // existing one; it is refused rather than replaced by a new account.
    if (body.contains("account_id") && !body["account_id"].is_null()) {
        const auto accountId = idOf(body, "account_id");
        const auto found = accountId ? _records.find(accounts, *accountId) : std::nullopt;
        if (!found)
            throw refusal("account_id", "The account does not exist.");
        account = *found;
    } else {
        FieldReader reader(body);
        const auto name = reader.requiredText("name", 255);
        // Throws if the name was refused, which is what makes the dereference of `name` below
        // valid.
        reader.throwIfFailed();
        const std::string type = textOf(body, "type");
        account = _records.insert(accounts,
            Json { { "name", *name }, { "type", type.empty() ? "contractor" : type },
                { "status", "active" } });
    }
    // A client that belonged to another account is moved: id and name are overwritten together so
    // that they describe the same account.
    for (const std::int64_t id : clientIds)
        _records.update(clients, id,
            Json { { "account_id", account["id"] },
                { "account_name", account.value("name", Json()) } });
    return Response::ok(Json { { "linked", clientIds.size() }, { "account", account } });
}

} // namespace backend
