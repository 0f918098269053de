/*
 * Offers a company the base sales-tax rate of its state, makes a stored tax rate from that offer,
 * and finds the rate that applies by default or to a given quote. Offering and applying share one
 * lookup, which also tells whether the rate was made before, so applying again returns the
 * existing record. The default lookup decides whether a newly made rate becomes the default. For a
 * quote, the code only gathers the rates and the parties' ids and states; the choice itself is
 * left to documentfigures::partyRateIndex.
 */
#include "backend/catalog/state_base_rates.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/database.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include "document_figures/tax_rate_choice.h"

#include <cctype>
#include <map>
#include <string>

namespace backend {

namespace {

// The percentage is in percent, not a fraction: 7.25 means 7.25 of every 100.
struct StateRate {
    const char *name;
    double percentage;
};

// The statewide base rates the stand-in offers; local rates come on top, and the offer asks
// the user to confirm the combined rate.
const std::map<std::string, StateRate> &stateRates()
{
    // Built once, on the first call. Keys are upper-case codes, which is why offerOf raises the
    // company's state before looking it up. States with a rate of 0 are listed too, so they get an
    // offer of 0 percent, while a code outside the table gets no offer.
    static const std::map<std::string, StateRate> rates {
        { "AL", { "Alabama", 4 } },
        { "AK", { "Alaska", 0 } },
        { "AZ", { "Arizona", 5.6 } },
        { "AR", { "Arkansas", 6.5 } },
        { "CA", { "California", 7.25 } },
        { "CO", { "Colorado", 2.9 } },
        { "CT", { "Connecticut", 6.35 } },
        { "DE", { "Delaware", 0 } },
        { "DC", { "District of Columbia", 6 } },
        { "FL", { "Florida", 6 } },
        { "GA", { "Georgia", 4 } },
        { "HI", { "Hawaii", 4 } },
        { "ID", { "Idaho", 6 } },
        { "IL", { "Illinois", 6.25 } },
        { "IN", { "Indiana", 7 } },
        { "IA", { "Iowa", 6 } },
        { "KS", { "Kansas", 6.5 } },
        { "KY", { "Kentucky", 6 } },
        { "LA", { "Louisiana", 4.45 } },
        { "ME", { "Maine", 5.5 } },
        { "MD", { "Maryland", 6 } },
        { "MA", { "Massachusetts", 6.25 } },
        { "MI", { "Michigan", 6 } },
        { "MN", { "Minnesota", 6.875 } },
        { "MS", { "Mississippi", 7 } },
        { "MO", { "Missouri", 4.225 } },
        { "MT", { "Montana", 0 } },
        { "NE", { "Nebraska", 5.5 } },
        { "NV", { "Nevada", 6.85 } },
        { "NH", { "New Hampshire", 0 } },
        { "NJ", { "New Jersey", 6.625 } },
        { "NM", { "New Mexico", 4.875 } },
        { "NY", { "New York", 4 } },
        { "NC", { "North Carolina", 4.75 } },
        { "ND", { "North Dakota", 5 } },
        { "OH", { "Ohio", 5.75 } },
        { "OK", { "Oklahoma", 4.5 } },
        { "OR", { "Oregon", 0 } },
        { "PA", { "Pennsylvania", 6 } },
        { "RI", { "Rhode Island", 7 } },
        { "SC", { "South Carolina", 6 } },
        { "SD", { "South Dakota", 4.2 } },
        { "TN", { "Tennessee", 7 } },
        { "TX", { "Texas", 6.25 } },
        { "UT", { "Utah", 6.1 } },
        { "VT", { "Vermont", 6 } },
        { "VA", { "Virginia", 5.3 } },
        { "WA", { "Washington", 6.5 } },
        { "WV", { "West Virginia", 6 } },
        { "WI", { "Wisconsin", 5 } },
        { "WY", { "Wyoming", 4 } },
    };
    return rates;
}

RecordScope taxRatesOf(std::int64_t companyId)
{
    return { companyId, "companies/tax-rates", companyId };
}

// One limit for all reads of tax rates here, so that the default, the offer and the quote's rate
// are chosen from the same set.
ListQuery everyTaxRate()
{
    ListQuery query;
    query.limit = 500;
    return query;
}

// The record of `collection` that `document` names under `key`, if the company has it.
std::optional<Json> namedIn(Records &records, std::int64_t companyId, const char *collection,
    const Json &document, const char *key)
{
    const auto id = idOf(document, key);
    return id ? records.find(scopeOf(companyId, collection), *id) : std::nullopt;
}

// Ids may be stored as text or as whole numbers; both become text so they can be compared, 12 and
// "12" alike. Null, an empty text or another type counts as no id.
std::optional<std::string> rateIdText(const Json &value)
{
    if (value.is_string() && !value.get<std::string>().empty())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<std::int64_t>());
    return std::nullopt;
}

std::string upperStateCode(std::string text)
{
    // The cast matters: std::toupper is undefined for a negative char, which a byte outside ASCII
    // can be.
    for (char &c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::optional<Json> StateBaseRates::offerOf(std::int64_t companyId)
{
    auto read = _db.prepare("SELECT data FROM companies WHERE id = ?");
    read.bind(1, companyId);
    if (!read.step())
        return std::nullopt;
    const Json company = parseStored(read.bytes(0));
    read.run();
    const auto state = company.find("state");
    if (state == company.end() || !state->is_string())
        return std::nullopt;
    // Only the case is evened out: "tx" finds Texas, but a state stored as "Texas" becomes
    // "TEXAS", matches no key and gives no offer.
    const std::string code = upperStateCode(state->get<std::string>());
    const auto rate = stateRates().find(code);
    if (rate == stateRates().end())
        return std::nullopt;
    Json offer { { "state", code }, { "state_name", rate->second.name },
        { "tax_percentage", rate->second.percentage }, { "tax_rate_id", nullptr } };
    // The state alone is not enough: the state_base mark tells a rate made by apply from another
    // rate of the same state.
    for (const Json &taxRate : _records.list(taxRatesOf(companyId), everyTaxRate()).items) {
        if (taxRate.value("state_base", false) && taxRate.value("state", "") == code)
            offer["tax_rate_id"] = taxRate.at("id");
    }
    return offer;
}

Response StateBaseRates::offer(std::int64_t companyId)
{
    const std::optional<Json> offer = offerOf(companyId);
    return Response::ok(offer ? *offer : Json());
}

Response StateBaseRates::apply(std::int64_t companyId)
{
    const std::optional<Json> offer = offerOf(companyId);
    if (!offer)
        throw ApiError(422, "no_state_base_rate", "There is no base rate for the company's state.");
    // A rate made earlier is returned as it stands, with whatever was changed on it since. Should
    // its id lead to no record, the code goes on and makes a new one.
    if (!offer->at("tax_rate_id").is_null()) {
        const auto id
            = parseId(QString::fromStdString(offer->at("tax_rate_id").get<std::string>()));
        if (const auto made = id ? _records.find(taxRatesOf(companyId), *id) : std::nullopt)
            return Response::ok(*made);
    }
    // Asked before the insert because the answer goes into the new record: an existing usable
    // default keeps its place, and the new rate is then stored unmarked. For Texas without a
    // default, the record is "Texas base rate" at 6.25, marked default.
    const bool firstDefault = !defaultPercentage(_records, companyId);
    const std::string name = offer->at("state_name").get<std::string>() + " base rate";
    return Response::ok(_records.insert(taxRatesOf(companyId),
        Json { { "name", name }, { "tax_percentage", offer->at("tax_percentage") },
            { "state", offer->at("state") }, { "is_active", true }, { "is_default", firstDefault },
            { "state_base", true } }));
}

std::optional<Json> StateBaseRates::defaultRate(Records &records, std::int64_t companyId)
{
    // The first match wins. A rate without is_active counts as active, one without is_default does
    // not count as default. The percentage must be a number, which defaultPercentage relies on
    // when it reads it unchecked.
    for (Json &taxRate : records.list(taxRatesOf(companyId), everyTaxRate()).items) {
        const auto percentage = taxRate.find("tax_percentage");
        if (taxRate.value("is_default", false) && taxRate.value("is_active", true)
            && percentage != taxRate.end() && percentage->is_number())
            return std::move(taxRate);
    }
    return std::nullopt;
}

std::optional<Json> StateBaseRates::quoteRate(
    Database &db, Records &records, std::int64_t companyId, const Json &quote)
{
    const std::vector<Json> rates = records.list(taxRatesOf(companyId), everyTaxRate()).items;
    // Entries run parallel to the rates, one for each in the same order, because the index chosen
    // from the entries is used on the rates. A rate without a usable id or state therefore still
    // gets an entry, with empty text.
    std::vector<documentfigures::RateEntry> entries;
    for (const Json &rate : rates)
        entries.push_back({ .id = rateIdText(rate.value("id", Json())).value_or(std::string()),
            .state = rate.value("state", Json()).is_string() ? rate.at("state").get<std::string>()
                                                             : std::string(),
            .active = rate.value("is_active", true),
            .markedDefault = rate.value("is_default", false) });
    documentfigures::RateParty party;
    // The quote's own client comes first; the client of its project is looked up only when the
    // quote leads to none.
    std::optional<Json> client = namedIn(records, companyId, "clients", quote, "client_id");
    if (!client) {
        if (const auto project = namedIn(records, companyId, "projects", quote, "project_id"))
            client = namedIn(records, companyId, "clients", *project, "client_id");
    }
    // Likewise, the account billed on the quote goes before the one its client belongs to.
    std::optional<Json> account
        = namedIn(records, companyId, "accounts", quote, "bill_to_account_id");
    if (!account && client)
        account = namedIn(records, companyId, "accounts", *client, "account_id");
    if (account) {
        party.accountRateId = rateIdText(account->value("default_tax_rate_id", Json()));
        // The account's state is put in ahead of the client's, and as empty text when it has none;
        // the client's is added only when it is text.
        party.states.push_back(account->value("state", Json()).is_string()
                ? account->at("state").get<std::string>()
                : std::string());
    }
    if (client && client->value("state", Json()).is_string())
        party.states.push_back(client->at("state").get<std::string>());
    if (const auto pricing = loadCompanyDocument(db, companyId, "settings/pricing"))
        party.defaultRateId = rateIdText(pricing->value("default_tax_rate_id", Json()));
    const auto index = documentfigures::partyRateIndex(entries, party);
    // A chosen rate whose percentage is not a number yields none; no second choice is tried.
    if (!index || !rates[*index].value("tax_percentage", Json()).is_number())
        return std::nullopt;
    return rates[*index];
}

std::optional<double> StateBaseRates::defaultPercentage(Records &records, std::int64_t companyId)
{
    const std::optional<Json> rate = defaultRate(records, companyId);
    return rate ? std::optional(rate->at("tax_percentage").get<double>()) : std::nullopt;
}

} // namespace backend
