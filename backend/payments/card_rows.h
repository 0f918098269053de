#pragma once

#include "backend/company/outside_services.h"
#include "backend/payments/card_sandbox.h"
#include "backend/server/route_rows.h"

namespace backend {

/// A payment write under the pattern takes no card data, on the rows that answer it and on the
/// stored collections below them alike.
Route<SignedInCall> refuseCardDataOn(const QString &pattern);

/// A card payment action of the sandbox; switched off, the outside service is not reached.
template <typename Action> auto sandboxed(CardSandbox &sandbox, Action action)
{
    return [&sandbox, action](const SignedInCall &call, const PathMatch &path) -> bool {
        if (!sandbox.enabled())
            OutsideServices::refuseUnreachable(QStringLiteral("quickbooks"));
        return reply(call.respond, action(call, path));
    };
}

} // namespace backend
