#include "backend/clients/contact_import.h"

#include "backend/clients/import_batches.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::size_t kShortestWithCode = 7;
constexpr std::size_t kLongestCountryCode = 3;

std::string contactPhoneDigits(const std::string &phone)
{
    std::string digits;
    for (const char c : phone)
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    if (digits.starts_with("00"))
        digits.erase(0, 2);
    return digits;
}

/// The address trimmed and in lower case, letters beyond ASCII too.
std::string emailKey(const std::string &email)
{
    return toStd(fromStd(email).trimmed().toCaseFolded());
}

/// The member of the client under which a contact's field is kept.
struct MergedField {
    const char *contactKey;
    const char *clientKey;
};

constexpr MergedField kMergedFields[] {
    { "name", "name" },
    { "email", "email" },
    { "phone", "phone" },
    { "company_name", "account_name" },
    { "address", "address" },
    { "notes", "notes" },
};

} // namespace

bool samePhone(const std::string &first, const std::string &second)
{
    std::string a = contactPhoneDigits(first);
    std::string b = contactPhoneDigits(second);
    if (a.empty() || b.empty())
        return false;
    if (a == b)
        return true;
    if (a.size() < b.size())
        std::swap(a, b);
    // b is the shorter: a national number, maybe with its trunk "0", and a the same with a code.
    if (b.starts_with('0'))
        b.erase(0, 1);
    const std::size_t code = a.size() - b.size();
    return b.size() >= kShortestWithCode && code >= 1 && code <= kLongestCountryCode
        && a.ends_with(b);
}

std::optional<ContactImport::Match> ContactImport::matchOf(
    const std::vector<Json> &clients, const Json &contact)
{
    const std::string email = emailKey(textOf(contact, "email"));
    if (!email.empty())
        for (std::size_t i = 0; i < clients.size(); ++i)
            if (emailKey(textOf(clients[i], "email")) == email)
                return Match { i, "exact_email", 1.0 };
    const std::string phone = textOf(contact, "phone");
    if (!phone.empty())
        for (std::size_t i = 0; i < clients.size(); ++i)
            for (const char *key : { "phone", "cell" })
                if (samePhone(textOf(clients[i], key), phone))
                    return Match { i, "exact_phone", 0.95 };
    return std::nullopt;
}

Response ContactImport::checkDuplicates(std::int64_t companyId, const Json &body)
{
    const std::vector<Json> clients
        = _records.list(scopeOf(companyId, "clients"), wholeCollection()).items;
    Json duplicates = Json::array();
    const Json contacts = body.value("contacts", Json::array());
    for (std::size_t index = 0; index < contacts.size(); ++index) {
        if (const std::optional<Match> match = matchOf(clients, contacts[index]))
            duplicates.push_back(
                { { "index", index }, { "existing_client", clients[match->client] },
                    { "match_type", match->type }, { "confidence", match->confidence } });
    }
    return Response::ok(Json { { "duplicates", std::move(duplicates) } });
}

Response ContactImport::import(const Session &session, const Json &body)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope clientsScope = scopeOf(companyId, "clients");
    const std::string strategy = body.value("duplicate_strategy", std::string("skip"));
    // Merging changes the company's clients, which takes the right to edit them.
    if (strategy == "merge")
        requirePermission(session, "crm.edit_clients");
    const Json contacts = body.value("contacts", Json::array());
    // A write runs in one transaction: a failure leaves no client and no entry behind.
    {
        std::vector<Json> clients = _records.list(clientsScope, wholeCollection()).items;
        ImportBatchEntry entry { "contacts", "phone_import", std::nullopt, {}, {} };
        std::int64_t skipped = 0;
        std::int64_t merged = 0;
        Json errors = Json::array();
        for (std::size_t index = 0; index < contacts.size(); ++index) {
            const Json &contact = contacts[index];
            const std::string name = toStd(fromStd(textOf(contact, "name")).trimmed());
            if (name.empty()) {
                errors.push_back("Contact " + std::to_string(index + 1) + " has no name.");
                continue;
            }
            const std::optional<Match> match = matchOf(clients, contact);
            if (match && strategy == "skip") {
                ++skipped;
                continue;
            }
            if (match && strategy == "merge") {
                Json &client = clients[match->client];
                Json changes = Json::object();
                for (const MergedField &field : kMergedFields) {
                    const std::string given = textOf(contact, field.contactKey);
                    if (!given.empty() && textOf(client, field.clientKey).empty())
                        changes[field.clientKey] = given;
                }
                if (!changes.empty()) {
                    Json before = earlierValues(client, changes);
                    client = *_records.update(clientsScope, recordId(client), changes);
                    entry.updated.push_back({ "clients", recordId(client), std::move(before),
                        earlierValues(client, changes) });
                }
                ++merged;
                continue;
            }
            // The company's clients never share an e-mail address, a new one made of a
            // duplicate neither.
            if (match && std::string(match->type) == "exact_email") {
                errors.push_back(name + ": another client has this e-mail address.");
                continue;
            }
            Json fields { { "name", name }, { "type", "customer" }, { "status", "active" },
                { "source", "phone_import" }, { "imported_at", nowText() } };
            for (const MergedField &field : kMergedFields) {
                const std::string given = textOf(contact, field.contactKey);
                if (!given.empty() && std::string(field.clientKey) != "name")
                    fields[field.clientKey] = given;
            }
            Json made = _records.insert(clientsScope, fields);
            entry.created.emplace_back("clients", recordId(made), storedFields(made));
            clients.push_back(std::move(made));
        }
        const std::int64_t imported = static_cast<std::int64_t>(entry.created.size());
        const Json batch = recordImportBatch(_records, companyId, session.userId, entry);
        return Response::ok(
            Json { { "imported", imported }, { "skipped", skipped }, { "merged", merged },
                { "errors", std::move(errors) }, { "batch_id", batch.value("id", Json()) } });
    }
}

} // namespace backend
