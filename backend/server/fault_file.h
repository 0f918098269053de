#pragma once

#include <QString>

#include <optional>

namespace backend {

/// Names the file whose first line, "N STATUS" (say "2 503"), makes the next N requests of the
/// API answer STATUS without being carried out (`--fault-file`), so that tests can have the
/// server fail as a shop's server may; "N STATUS SECONDS" (say "1 429 3") has them ask the
/// client to wait SECONDS before trying again (Retry-After). Without one, or while it holds no
/// count above 0, nothing fails.
void setFaultFile(const QString &path);

/// A request failed on purpose: its status, and the wait asked for when there is one.
struct Fault {
    int status = 0;
    std::optional<int> retryAfterSeconds;
};

/// The fault the next request answers with when one is due, counting it off the file.
std::optional<Fault> takeFault();

/// What the accounting service is made to do (`--accounting-faults`), read from its file at
/// every request: a line `unreachable` (the service cannot be reached), `rate_limited` (it
/// refuses for now), `expired` (its authorization ran out) and `reject:NAME` (the record of
/// that name fails in a run), one to a line. Without a file, or with an empty one, the service
/// works.
struct AccountingFaults {
    bool unreachable = false;
    bool rateLimited = false;
    bool expired = false;
    QStringList rejected;
};

void setAccountingFaultFile(const QString &path);
AccountingFaults accountingFaults();

} // namespace backend
