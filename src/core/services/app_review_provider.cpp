/*
 * Builds the review service and lets pages report good moments to it without waiting.
 * `ReviewMoments` takes the service and the preferences source when it is made, so its later calls
 * no longer need the `Ref`. Each call posts its count to the event loop, where the store is opened
 * and the service is called.
 */
#include "core/services/app_review_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/app_review_service.h"
#include "core/storage/preferences_source.h"

#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace appreviewprovider {
namespace {

using Count = std::function<void(AppReviewService &, prefs::Preferences &)>;

/// A store that cannot be opened only costs the count.
void countLater(std::shared_ptr<AppReviewService> service,
    std::shared_ptr<PreferencesSource> preferences, const QString &context, Count count)
{
    // The timer owns shared pointers and a copy of the context, so the count survives the caller.
    QTimer::singleShot(0,
        [service = std::move(service), preferences = std::move(preferences), context,
            count = std::move(count)] {
            try {
                count(*service, preferences->open());
            } catch (...) {
                // Nothing may escape here: Qt does not support exceptions thrown through its event
                // loop.
                logIgnoredFailure(context, std::current_exception());
            }
        });
}

} // namespace
} // namespace appreviewprovider

std::shared_ptr<AppReviewService> buildAppReviewService(state::Ref &ref)
{
    return std::make_shared<AppReviewService>(
        std::make_shared<UnavailableReviewFacility>(), ref.watch(appClockProvider));
}

ReviewMoments::ReviewMoments(state::Ref &ref)
    : _service(ref.read(appReviewServiceProvider))
    , _preferences(ref.read(preferencesSourceProvider))
{ }

void ReviewMoments::quoteSent() const
{
    appreviewprovider::countLater(_service, _preferences, u"[Review] counting a sent quote"_s,
        [](AppReviewService &service, prefs::Preferences &store) { service.onQuoteSent(store); });
}

void ReviewMoments::depositPaid(const QString &quoteId) const
{
    // The id is captured by value, because the caller's string may be gone when the count runs.
    appreviewprovider::countLater(_service, _preferences, u"[Review] counting a paid deposit"_s,
        [quoteId](AppReviewService &service, prefs::Preferences &store) {
            service.onDepositPaid(store, quoteId);
        });
}
