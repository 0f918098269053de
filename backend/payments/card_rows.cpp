/*
 * Turns the card data refusal into a route check that looks only at the request.
 */
#include "backend/payments/card_rows.h"

#include "backend/payments/card_data.h"

namespace backend {

Route<SignedInCall> refuseCardDataOn(const QString &pattern)
{
    return checks(
        pattern, [](const SignedInCall &call, const PathMatch &) { refuseCardData(call.request); });
}

} // namespace backend
