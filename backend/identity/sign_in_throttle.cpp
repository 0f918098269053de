/*
 * Keeps a count of failures and the time of the last one for each subject, in `sign_in_failures`,
 * and turns them into a wait. A sign-in must call `check` before it tests the password, then
 * `failed` or `succeeded` with the outcome, since `check` itself records nothing.
 */
#include "backend/identity/sign_in_throttle.h"

#include "backend/server/clock.h"
#include "backend/server/http_types.h"

#include <QString>

#include <algorithm>

namespace backend {

namespace {

// Failures allowed before the waits start: a shop's people share one network address.
constexpr std::int64_t kFreePerAccount = 5;
constexpr std::int64_t kFreePerAddress = 20;
constexpr std::int64_t kLongestWait = 15 * 60;
// Failures older than this are forgotten.
constexpr std::int64_t kForgetAfter = 3600;

std::string accountSubject(const std::string &email)
{
    return "account:" + QString::fromStdString(email).trimmed().toLower().toStdString();
}

std::string addressSubject(const QByteArray &address)
{
    return "address:" + address.toStdString();
}

} // namespace

std::int64_t SignInThrottle::waitFor(
    const std::string &subject, std::int64_t freeFailures, std::int64_t now)
{
    auto found
        = _db.prepare("SELECT failures, last_failed_at FROM sign_in_failures WHERE subject = ?");
    found.bind(1, subject);
    if (!found.step())
        return 0;
    const std::int64_t failures = found.integer(0);
    const std::int64_t last = found.integer(1);
    found.run();
    if (failures < freeFailures || now - last > kForgetAfter)
        return 0;
    // For an account, the 5th failure gives 2^0 = 1 second and the 8th 2^3 = 8. The exponent stops
    // at 10, which keeps the shift in range; 2^10 = 1024 is then cut to 900.
    const std::int64_t over = std::min<std::int64_t>(failures - freeFailures, 10);
    const std::int64_t wait = std::min<std::int64_t>(std::int64_t(1) << over, kLongestWait);
    // What is left of the wait: 8 seconds after a failure at 100 leave 5 at 103, and 0 from 108
    // on.
    return std::max<std::int64_t>(0, last + wait - now);
}

void SignInThrottle::check(const std::string &email, const QByteArray &address)
{
    const std::int64_t now = clockNow().toSecsSinceEpoch();
    // Both subjects are looked up and the longer wait counts.
    const std::int64_t wait = std::max(waitFor(accountSubject(email), kFreePerAccount, now),
        waitFor(addressSubject(address), kFreePerAddress, now));
    if (wait > 0) {
        ApiError refusal(
            429, "too_many_attempts", "Too many failed sign-ins. Wait a moment and try again.");
        refusal.extra["retry_after"] = wait;
        throw refusal;
    }
}

// Inserts the first failure or updates the row in one statement. The CASE sees the old
// `last_failed_at`, so a failure more than an hour after the last starts again at 1.
void SignInThrottle::count(const std::string &subject, std::int64_t now)
{
    auto write = _db.prepare(
        "INSERT INTO sign_in_failures (subject, failures, last_failed_at) VALUES (?, 1, ?) "
        "ON CONFLICT(subject) DO UPDATE SET failures = CASE WHEN ? - last_failed_at > ? THEN 1 "
        "ELSE failures + 1 END, last_failed_at = excluded.last_failed_at");
    write.bind(1, subject).bind(2, now).bind(3, now).bind(4, kForgetAfter).run();
}

void SignInThrottle::failed(const std::string &email, const QByteArray &address)
{
    const std::int64_t now = clockNow().toSecsSinceEpoch();
    count(accountSubject(email), now);
    count(addressSubject(address), now);
}

void SignInThrottle::succeeded(const std::string &email)
{
    // The key must come from `accountSubject`, as in `failed`, or the row would not be found.
    auto forget = _db.prepare("DELETE FROM sign_in_failures WHERE subject = ?");
    forget.bind(1, accountSubject(email)).run();
}

} // namespace backend
