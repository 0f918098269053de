#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace documentfigures {

/// One of the company's sales-tax rates, as the choice of a quote's rate reads it.
struct RateEntry {
    std::string id;
    /// The state it is levied in, as typed on the rate: a code ("IA", "SP") or a name.
    std::string state;
    bool active = true;
    /// Marked the company's default on the rate itself (a rate made from the state's base rate).
    bool markedDefault = false;
};

/// Whom a quote is for, as its sales tax reads it.
struct RateParty {
    /// The rate the billed account names, when it names one.
    std::optional<std::string> accountRateId;
    /// The states of the party, the account's first, then the client's, as typed.
    std::vector<std::string> states;
    /// The company's default rate of its pricing settings.
    std::optional<std::string> defaultRateId;
};

/// The rate a quote for `party` takes among `rates`, by its index: the active one its account
/// names, else the active one of its state, else the company's default (its pricing settings'
/// rate, else the active rate marked default); none when none applies. Every way a quote is
/// made takes its rate by this rule.
[[nodiscard]] std::optional<std::size_t> partyRateIndex(
    const std::vector<RateEntry> &rates, const RateParty &party);

/// The two states are one: the same code or name, whatever the case, accents and spaces, or
/// one's code and the other's name ("IA" and "Iowa", "SP" and "São Paulo").
[[nodiscard]] bool sameState(const std::string &a, const std::string &b);

} // namespace documentfigures
