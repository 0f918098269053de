/*
 * Picks the tax rate that applies to a party from a list of rates, and answers with its index in
 * that list or nothing. The choice goes down a fixed ladder: the account's rate, the party's
 * states in their order, the chosen default, then a rate marked as default. Inactive rates are
 * passed over at every step, and a step that finds none hands over to the next. State texts are
 * compared in a folded form, with a table that ties codes to names, so differences of case, accent
 * or spacing don't matter.
 */
#include "document_figures/tax_rate_choice.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace documentfigures {

namespace {

struct StateName {
    const char *code;
    const char *name;
};

// The states a shop types on its clients and rates by name, written as `folded` leaves them.
// A code shared between countries ("PA" is Pennsylvania and Pará) matches each of its names.
const std::vector<StateName> &stateNames()
{
    // Built once, on the first call, and shared by reference afterwards. Codes repeat on purpose,
    // so a search by code alone must not stop at the first entry.
    static const std::vector<StateName> names {
        { "AL", "Alabama" },
        { "AK", "Alaska" },
        { "AZ", "Arizona" },
        { "AR", "Arkansas" },
        { "CA", "California" },
        { "CO", "Colorado" },
        { "CT", "Connecticut" },
        { "DE", "Delaware" },
        { "DC", "District of Columbia" },
        { "FL", "Florida" },
        { "GA", "Georgia" },
        { "HI", "Hawaii" },
        { "ID", "Idaho" },
        { "IL", "Illinois" },
        { "IN", "Indiana" },
        { "IA", "Iowa" },
        { "KS", "Kansas" },
        { "KY", "Kentucky" },
        { "LA", "Louisiana" },
        { "ME", "Maine" },
        { "MD", "Maryland" },
        { "MA", "Massachusetts" },
        { "MI", "Michigan" },
        { "MN", "Minnesota" },
        { "MS", "Mississippi" },
        { "MO", "Missouri" },
        { "MT", "Montana" },
        { "NE", "Nebraska" },
        { "NV", "Nevada" },
        { "NH", "New Hampshire" },
        { "NJ", "New Jersey" },
        { "NM", "New Mexico" },
        { "NY", "New York" },
        { "NC", "North Carolina" },
        { "ND", "North Dakota" },
        { "OH", "Ohio" },
        { "OK", "Oklahoma" },
        { "OR", "Oregon" },
        { "PA", "Pennsylvania" },
        { "RI", "Rhode Island" },
        { "SC", "South Carolina" },
        { "SD", "South Dakota" },
        { "TN", "Tennessee" },
        { "TX", "Texas" },
        { "UT", "Utah" },
        { "VT", "Vermont" },
        { "VA", "Virginia" },
        { "WA", "Washington" },
        { "WV", "West Virginia" },
        { "WI", "Wisconsin" },
        { "WY", "Wyoming" },
        { "PR", "Puerto Rico" },
        // Brazil's states.
        { "AC", "Acre" },
        { "AL", "Alagoas" },
        { "AP", "Amapa" },
        { "AM", "Amazonas" },
        { "BA", "Bahia" },
        { "CE", "Ceara" },
        { "DF", "Distrito Federal" },
        { "ES", "Espirito Santo" },
        { "GO", "Goias" },
        { "MA", "Maranhao" },
        { "MT", "Mato Grosso" },
        { "MS", "Mato Grosso do Sul" },
        { "MG", "Minas Gerais" },
        { "PA", "Para" },
        { "PB", "Paraiba" },
        { "PR", "Parana" },
        { "PE", "Pernambuco" },
        { "PI", "Piaui" },
        { "RJ", "Rio de Janeiro" },
        { "RN", "Rio Grande do Norte" },
        { "RS", "Rio Grande do Sul" },
        { "RO", "Rondonia" },
        { "RR", "Roraima" },
        { "SC", "Santa Catarina" },
        { "SP", "Sao Paulo" },
        { "SE", "Sergipe" },
        { "TO", "Tocantins" },
    };
    return names;
}

// Lower case, without accents (the Latin letters of the states' names, in UTF-8), spaces,
// dots and dashes.
std::string folded(const std::string &text)
{
    // Both cases of a letter are listed because the lowering below works on single bytes and these
    // letters take two: "São Paulo" becomes "saopaulo".
    static const std::vector<std::pair<std::string, char>> accents {
        { "\xc3\xa1", 'a' },
        { "\xc3\xa0", 'a' },
        { "\xc3\xa2", 'a' },
        { "\xc3\xa3", 'a' },
        { "\xc3\x81", 'a' },
        { "\xc3\x82", 'a' },
        { "\xc3\x83", 'a' },
        { "\xc3\xa9", 'e' },
        { "\xc3\xaa", 'e' },
        { "\xc3\x89", 'e' },
        { "\xc3\x8a", 'e' },
        { "\xc3\xad", 'i' },
        { "\xc3\x8d", 'i' },
        { "\xc3\xb3", 'o' },
        { "\xc3\xb4", 'o' },
        { "\xc3\xb5", 'o' },
        { "\xc3\x93", 'o' },
        { "\xc3\x94", 'o' },
        { "\xc3\x95", 'o' },
        { "\xc3\xba", 'u' },
        { "\xc3\x9a", 'u' },
        { "\xc3\xa7", 'c' },
        { "\xc3\x87", 'c' },
        { "\xc3\xb1", 'n' },
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto &[accent, plain] : accents) {
            // Near the end of the text `compare` takes only the bytes that are left, so a lead
            // byte cut from its second one matches nothing and is handled as a plain byte.
            if (text.compare(i, accent.size(), accent) == 0) {
                out.push_back(plain);
                i += accent.size();
                replaced = true;
                break;
            }
        }
        if (replaced)
            continue;
        // `std::tolower` is undefined for negative values, which bytes above 127 would be where
        // `char` is signed.
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        if (c != ' ' && c != '.' && c != '-' && c != '\t')
            out.push_back(char(std::tolower(c)));
    }
    return out;
}

// `name` is a state's name whose code is `code`.
bool namesCode(const std::string &name, const std::string &code)
{
    // Both arguments must already be folded; the table's side is folded here. Name and code have
    // to match in the same entry, so "mt" goes with "montana" and also with "matogrosso".
    return std::any_of(stateNames().begin(), stateNames().end(), [&](const StateName &state) {
        return folded(state.name) == name && folded(state.code) == code;
    });
}

// The first active rate in list order that fits, so the order of `rates` settles duplicates.
std::optional<std::size_t> activeWhere(const std::vector<RateEntry> &rates, const auto &fits)
{
    for (std::size_t i = 0; i < rates.size(); ++i) {
        if (rates[i].active && fits(rates[i]))
            return i;
    }
    return std::nullopt;
}

} // namespace

// "N.Y." and "new york" are the same state: they fold to "ny" and "newyork", which share an entry.
// An empty text matches nothing, not even another empty one, so a rate without a state is never
// taken for a party without one. The relation doesn't chain: "PA" matches both "Pennsylvania" and
// "Pará", which don't match each other.
bool sameState(const std::string &a, const std::string &b)
{
    const std::string left = folded(a);
    const std::string right = folded(b);
    if (left.empty() || right.empty())
        return false;
    // Two names or two codes are one state only when they read the same.
    return left == right || namesCode(left, right) || namesCode(right, left);
}

std::optional<std::size_t> partyRateIndex(
    const std::vector<RateEntry> &rates, const RateParty &party)
{
    if (party.accountRateId) {
        // An id that is inactive or no longer in the list is no error; the search goes on with the
        // states.
        if (auto named = activeWhere(
                rates, [&](const RateEntry &rate) { return rate.id == *party.accountRateId; }))
            return named;
    }
    // The party's order of states outranks the order of the rates: with states TX, CA and active
    // rates CA, TX, the answer is index 1.
    for (const std::string &state : party.states) {
        if (folded(state).empty())
            continue;
        if (auto ofState = activeWhere(
                rates, [&](const RateEntry &rate) { return sameState(rate.state, state); }))
            return ofState;
    }
    if (party.defaultRateId) {
        if (auto chosen = activeWhere(
                rates, [&](const RateEntry &rate) { return rate.id == *party.defaultRateId; }))
            return chosen;
    }
    // Empty when no active rate is marked, so the caller must check before indexing.
    return activeWhere(rates, [](const RateEntry &rate) { return rate.markedDefault; });
}

} // namespace documentfigures
