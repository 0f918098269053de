/*
 * Turns the backend's answer about grouping clients into accounts into plain records. Reading goes
 * from the outside in: the result reads its list of suggestions, and each suggestion reads its own
 * list of clients. The nested objects "existing_account" and "meta" get no public type of their
 * own; two helpers read them, and their values are spread over the fields of the record around
 * them. Nothing here writes JSON, so what is not read into a field is lost.
 */
#include "data/models/clients/account_grouping.h"

#include "core/utils/json/json_io.h"
#include "data/models/clients/client_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Carries both values out of the nested object in one go. A suggestion without that object leaves
// both empty.
struct ExistingAccount {
    std::optional<QString> id;
    std::optional<QString> name;
};

ExistingAccount readExistingAccount(const Json &suggestion)
{
    const Json *existing = jsonio::find(suggestion, "existing_account");
    if (!existing)
        return {};
    jsonio::requireObject(*existing, "existing_account");
    // The capture copies the pointer and not the object, so the lambda is good only while the JSON
    // it was found in is alive.
    return clientread::readNamed("existing_account", *existing, [existing] {
        return ExistingAccount {
            .id = jsonio::readOptionalIdText(*existing, "id"),
            .name = jsonio::readOptionalString(*existing, "name"),
        };
    });
}

struct GroupingMeta {
    qint64 groupableClients = 0;
    qint64 unassignedClients = 0;
};

// A missing "meta" and a missing count both end as 0. A "meta" of {"groupable_clients": 12} gives
// 12 and 0.
GroupingMeta readGroupingMeta(const Json &result)
{
    const Json *meta = jsonio::find(result, "meta");
    if (!meta)
        return {};
    jsonio::requireObject(*meta, "meta");
    return clientread::readNamed("meta", *meta, [meta] {
        (void)jsonio::readOptionalDouble(*meta, "groups_total"); // not kept, but must be a number
        return GroupingMeta {
            .groupableClients = jsonio::readIntOr(*meta, "groupable_clients", 0),
            .unassignedClients = jsonio::readIntOr(*meta, "unassigned_clients", 0),
        };
    });
}

} // namespace

// The id has no fallback, while a missing name becomes an empty text and a missing email stays
// empty.
GroupingClient GroupingClient::fromJson(const Json &json)
{
    jsonio::requireObject(json, "GroupingClient");
    return clientread::readNamed("GroupingClient", json, [&json] {
        (void)jsonio::readOptionalString(json, "phone"); // not kept, but must be a text
        return GroupingClient {
            .id = jsonio::readIdText(json, "id"),
            .name = jsonio::readStringOr(json, "name", QString()),
            .email = jsonio::readOptionalString(json, "email"),
        };
    });
}

// The fallback type repeats the initial value of suggestedType in the header; change both
// together, or a suggestion read without a type differs from a newly made one. The client count
// has its own key and is not checked against the list, so a count of 5 beside two listed clients
// is kept as 5.
AccountGroupingSuggestion AccountGroupingSuggestion::fromJson(const Json &json)
{
    jsonio::requireObject(json, "AccountGroupingSuggestion");
    return clientread::readNamed("AccountGroupingSuggestion", json, [&json] {
        const ExistingAccount existing = readExistingAccount(json);
        return AccountGroupingSuggestion {
            .domain = jsonio::readStringOr(json, "domain", QString()),
            .suggestedName = jsonio::readStringOr(json, "suggested_name", QString()),
            .suggestedType = jsonio::readStringOr(json, "suggested_type", u"contractor"_s),
            .existingAccountId = existing.id,
            .existingAccountName = existing.name,
            .clientCount = jsonio::readIntOr(json, "client_count", 0),
            .clients = jsonio::readRecordList<GroupingClient>(json, "clients"),
        };
    });
}

AccountGroupingResult AccountGroupingResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "AccountGroupingResult");
    return clientread::readNamed("AccountGroupingResult", json, [&json] {
        // Read ahead of the result because one nested object fills two of its fields.
        const GroupingMeta meta = readGroupingMeta(json);
        return AccountGroupingResult {
            .suggestions = jsonio::readRecordList<AccountGroupingSuggestion>(json, "suggestions"),
            .groupableClients = meta.groupableClients,
            .unassignedClients = meta.unassignedClients,
        };
    });
}
