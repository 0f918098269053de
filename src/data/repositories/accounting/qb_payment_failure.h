#pragma once

#include <QString>

#include <optional>

namespace http {
class Failure;
}

struct PaymentCard;
struct QbPaymentResult;

// How failed payment requests read as texts for the user.
namespace qbpaymentfailure {

// A charge or refund the backend failed: refused with a transaction (its decline message, else
// "Payment declined"), a charge in `currency` refused for it (the catalogue's text, in the user's
// language), or failed otherwise (the text of `errorMessageOf`).
QbPaymentResult chargeFailureResult(
    const http::Failure &failure, const std::optional<QString> &currency);

// The backend's `message`, else its `error`, else the first message of its first field error,
// else the failure's own message, else "An unexpected error occurred".
QString errorMessageOf(const http::Failure &failure);

// Why the tokenisation endpoint refused a card: "Payment could not be processed: " and the
// first error's `message` (else its `moreInfo`), with every value of the card masked should the
// service repeat one; without such a detail "We could not reach the payment processor.".
QString tokenizeFailureText(const http::Failure &failure, const PaymentCard &card);

} // namespace qbpaymentfailure
