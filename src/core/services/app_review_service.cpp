/*
 * Keeps the review counters in the preferences and decides when to ask for a review. Both good
 * moments store their count first and then go through one shared check, which a recent bad moment
 * or a recent prompt stops. The preferences are passed in on each call, so the service itself
 * holds no counts.
 */
#include "core/services/app_review_service.h"

#include "core/errors/failure_log.h"
#include "core/utils/time/app_clock.h"

#include "prefs/preferences.h"

using namespace Qt::StringLiterals;

namespace appreview {
namespace {

constexpr qint64 kHourMs = 60LL * 60 * 1000;
constexpr qint64 kBadMomentQuietMs = 24 * kHourMs;
// Comes to 10,368,000,000 ms, more than 32 bits can hold.
constexpr qint64 kPromptIntervalMs = 120 * 24 * kHourMs;
constexpr qsizetype kPaidIdsKept = 200;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

bool within(const std::optional<qint64> &storedAt, qint64 now, qint64 spanMs)
{
    // A time never stored is not within any span. A stored time later than `now`, after the clock
    // was set back, still counts as within.
    return storedAt && now - *storedAt < spanMs;
}

} // namespace
} // namespace appreview

AppReviewService::AppReviewService(
    std::shared_ptr<ReviewFacility> facility, std::shared_ptr<const AppClock> clock)
    : _facility(std::move(facility))
    , _clock(std::move(clock))
{ }

void AppReviewService::onQuoteSent(prefs::Preferences &preferences)
{
    const QString key = appreview::key(kQuotesSentKey);
    const qint64 count = preferences.getInt(key).value_or(0) + 1;
    preferences.setInt(key, count);
    // The first two quotes are only counted; the third and later ones may prompt.
    if (count > 2)
        maybePrompt(preferences);
}

void AppReviewService::onDepositPaid(prefs::Preferences &preferences, const QString &quoteId)
{
    const QString key = appreview::key(kPaidQuoteIdsKey);
    QStringList ids = preferences.getStringList(key).value_or(QStringList());
    if (ids.contains(quoteId))
        return;
    ids.append(quoteId);
    // Drops the oldest ids: with 201 stored, the first one goes.
    if (ids.size() > appreview::kPaidIdsKept)
        ids = ids.mid(ids.size() - appreview::kPaidIdsKept);
    preferences.setStringList(key, ids);
    maybePrompt(preferences);
}

void AppReviewService::onBadMoment(prefs::Preferences &preferences)
{
    preferences.setInt(appreview::key(kLastBadAtKey), _clock->now().toMSecsSinceEpoch());
}

void AppReviewService::maybePrompt(prefs::Preferences &preferences)
{
    const qint64 now = _clock->now().toMSecsSinceEpoch();
    if (appreview::within(
            preferences.getInt(appreview::key(kLastBadAtKey)), now, appreview::kBadMomentQuietMs))
        return;
    if (appreview::within(preferences.getInt(appreview::key(kPromptLastAtKey)), now,
            appreview::kPromptIntervalMs))
        return;
    try {
        if (!_facility->isAvailable())
            return;
        // Stored before the request, so a request that throws still uses up the interval, while an
        // unavailable prompt does not.
        preferences.setInt(appreview::key(kPromptLastAtKey), now);
        _facility->requestReview();
    } catch (...) {
        logIgnoredFailure(u"[AppReviewService] review prompt"_s, std::current_exception());
    }
}
