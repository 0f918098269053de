#pragma once

#include "backend/server/http_types.h"

#include <string>

namespace backend {

/// The page a client opens from the mailed link: the quote's lines and totals, its PDF when one
/// is shared, and the Approve and Decline forms that ask for the signer's name. Every text of
/// the quote is escaped.
struct QuoteApprovalPage {
    std::string companyName;
    Json quote;
    std::string actionBase; // the link itself; the forms post to its /approve and /decline
    bool hasPdf = false;

    [[nodiscard]] Response render() const;
};

/// The page that answers a decision made on the link, or one that can no longer be made.
Response quoteDecisionPage(int status, const std::string &title, const std::string &text);

} // namespace backend
