#pragma once

#include "backend/server/api_description.h"
#include "backend/server/route_table.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace backend {

/// A write an operator signed in as a user may make on the user's behalf, by method and path
/// as the table answers it (`/clients/:id`; the parameters' names do not matter).
struct OnBehalfWrite {
    const char *method;
    const char *pattern;
};

/// The writes allowed inside an impersonation: the ordinary business writes a support operator
/// makes to see what the user sees. Every other write is the user's own: credentials, secrets,
/// tokens, feeds, webhooks, outside connections, mail and payment settings, the company's
/// settings, deletions, mails and links sent out, and whatever else outlives the session.
const std::vector<OnBehalfWrite> &writesOnUsersBehalf();

/// Whether `method` on `pattern` is one of `writesOnUsersBehalf`.
bool isWriteOnUsersBehalf(const QByteArray &method, const QString &pattern);

/// The rows, each allowing on the user's behalf the writes of `writesOnUsersBehalf` it answers.
template <typename Call>
std::vector<Route<Call>> allowingWritesOnUsersBehalf(std::vector<Route<Call>> rows)
{
    for (Route<Call> &row : rows) {
        for (const DescribedOperation &operation : operationsOf(DescribedRow::of(row))) {
            if (isWriteOnUsersBehalf(operation.method, operation.pattern))
                row.right = row.right.onUsersBehalf(operation.method);
        }
    }
    return rows;
}

} // namespace backend
