/*
 * Reads suggestions for grouping clients into accounts: a result holds suggestions, and a
 * suggestion holds clients. Each fromJson first demands an object and then reads its fields by
 * key, with readRecordList taking the nested records. The counts of the result come from a
 * separate meta object.
 */
#include "data/models/account_grouping.h"

#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

GroupingClient GroupingClient::fromJson(const Json &json)
{
    jsonio::requireObject(json, "grouping client");
    (void)jsonio::readOptionalString(json, "phone"); // not kept, but must be a text
    return {
        .id = jsonio::readIdText(json, "id"),
        .name = jsonio::readStringOr(json, "name", QString()),
        .email = jsonio::readOptionalString(json, "email"),
    };
}

AccountGroupingSuggestion AccountGroupingSuggestion::fromJson(const Json &json)
{
    jsonio::requireObject(json, "grouping suggestion");
    // The account is optional, but when found it has to be an object; without it both its id and
    // its name stay nullopt.
    const Json *existing = jsonio::find(json, "existing_account");
    if (existing)
        jsonio::requireObject(*existing, "existing_account");
    // A suggestion that names no type falls back to "contractor".
    return {
        .domain = jsonio::readStringOr(json, "domain", QString()),
        .suggestedName = jsonio::readStringOr(json, "suggested_name", QString()),
        .suggestedType = jsonio::readStringOr(json, "suggested_type", u"contractor"_s),
        .existingAccountId = existing ? jsonio::readOptionalIdText(*existing, "id") : std::nullopt,
        .existingAccountName
        = existing ? jsonio::readOptionalString(*existing, "name") : std::nullopt,
        .clientCount = jsonio::readIntOr(json, "client_count", 0),
        .clients = jsonio::readRecordList<GroupingClient>(json, "clients"),
    };
}

AccountGroupingResult AccountGroupingResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "grouping result");
    const Json *found = jsonio::find(json, "meta");
    // Static, so that the reference below stays bound to a living object. With no meta, the counts
    // are read from this empty object and take their fallback of 0.
    static const Json kNoMeta = Json::object();
    const Json &meta = found ? jsonio::requireObject(*found, "meta") : kNoMeta;
    (void)jsonio::readOptionalDouble(meta, "groups_total"); // not kept, but must be a number
    return {
        .suggestions = jsonio::readRecordList<AccountGroupingSuggestion>(json, "suggestions"),
        .groupableClients = jsonio::readIntOr(meta, "groupable_clients", 0),
        .unassignedClients = jsonio::readIntOr(meta, "unassigned_clients", 0),
    };
}
