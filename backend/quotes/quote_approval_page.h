#pragma once

#include "backend/server/http_types.h"

#include <string>

namespace backend {

/// The page a client opens from the mailed link: the quote's lines and totals, its PDF when one
/// is shared, and the Approve and Decline forms that ask for the signer's name. It reads in the
/// language of `locale` (English, Portuguese or Spanish, English for any other), with its
/// quantities and days written as that language writes them, and its amounts as the language
/// writes money in the company's country. Every text of the quote
/// is escaped.
struct QuoteApprovalPage {
    std::string companyName;
    Json quote;
    std::string actionBase; // the link itself; the forms post to its /approve and /decline
    bool hasPdf = false;
    std::string locale; // the client's, else the company's ("pt-BR"); empty: English
    std::string country; // the company's ("PT"), as which its money is written; empty: none

    [[nodiscard]] Response render() const;
};

/// What a decision made on the link comes to, or why it can no longer be made.
enum class QuoteDecisionOutcome {
    approved,
    declined,
    nameMissing,
    alreadyDecided,
    notOpen,
    another
};

/// The page that answers a decision made on the link, in the language of `locale`;
/// `approvedBefore` tells an earlier decision apart for `alreadyDecided`.
Response quoteDecisionPage(
    QuoteDecisionOutcome outcome, const std::string &locale, bool approvedBefore = false);

} // namespace backend
