#pragma once

#include <QString>

#include <optional>

/// The https address of a company's client portal: its subdomain of the product's web domain,
/// the web domain alone for an empty subdomain.
QString resolvePortalBaseUrl(const QString &subdomain);

/// A portal address moved onto the company's portal host (https, no "/portal" prefix on the API
/// host, no fragment); addresses of other hosts stay as they are.
QString normalizeClientPortalUrl(const QString &address);

/// The normalised portal address for paying a quote's deposit, or the empty text when there is
/// none or it is not a web address (http or https).
QString buildQuoteDepositPaymentUrl(const std::optional<QString> &portalAddress);
