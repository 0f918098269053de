/*
 * Gives the route rows for the card sandbox's two public addresses: one turns posted card data
 * into a token, the other serves the HTML card form.
 */
#include "backend/server/api.h"

#include "backend/payments/payments_bodies.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<OpenCall>> Api::paymentOpenRoutes()
{
    using Row = Route<OpenCall>;
    // Both handlers capture `this`, so the Api has to outlive the returned rows.
    return {
        // The card sandbox's tokens address and card form take no session, as a processor's.
        Row { "POST", u"/payments-sandbox/tokens/*"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                // The segments the star matched are joined again, so a and b reach the tokeniser
                // as a/b.
                return reply(
                    call.respond, _cardSandbox.tokenize(path.rest.join(u'/'), call.request));
            } }
            .takes(cardTokenBody())
            .answeringAt({ { { "POST" }, u"/payments-sandbox/tokens/:key"_s } }),
        Row { "GET", u"/payments-sandbox/card-form"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                return reply(call.respond, _cardSandbox.cardFormPage());
            } }
            .answeringAs({ "text/html" }),
    };
}

} // namespace backend
