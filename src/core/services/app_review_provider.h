#pragma once

#include "state/providers.h"

#include <QString>

#include <memory>

class AppReviewService;
class PreferencesSource;

std::shared_ptr<AppReviewService> buildAppReviewService(state::Ref &ref);

/// The review prompt's counters, over the application's clock; a desktop shows no prompt.
inline const auto appReviewServiceProvider
    = state::provider(buildAppReviewService, state::Lifetime::KeepAlive);

/// Good moments for the review prompt, counted on the next turn of the event loop, so that the
/// action that earned them never waits for the count and never fails because of it. Taken
/// before the action's request, so that the count still happens when its page has gone.
class ReviewMoments {
public:
    explicit ReviewMoments(state::Ref &ref);

    void quoteSent() const;
    /// Each quote counts once, however often it is loaded.
    void depositPaid(const QString &quoteId) const;

private:
    std::shared_ptr<AppReviewService> _service;
    std::shared_ptr<PreferencesSource> _preferences;
};
