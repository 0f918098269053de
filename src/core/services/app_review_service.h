#pragma once

#include <QString>

#include <memory>

class AppClock;

namespace prefs {
class Preferences;
}

/// The platform's in-app review prompt.
class ReviewFacility {
public:
    virtual ~ReviewFacility() = default;
    [[nodiscard]] virtual bool isAvailable() = 0;
    virtual void requestReview() = 0;
};

/// A desktop has no in-app review prompt.
class UnavailableReviewFacility final : public ReviewFacility {
public:
    bool isAvailable() override { return false; }
    void requestReview() override { }
};

/// Counts good moments (quotes sent, deposits paid) and bad ones, and asks for a review at most
/// every 120 days and never within 24 hours of a bad moment.
class AppReviewService {
public:
    static constexpr const char *kQuotesSentKey = "review_quotes_sent";
    static constexpr const char *kPaidQuoteIdsKey = "review_paid_quote_ids";
    static constexpr const char *kLastBadAtKey = "review_last_bad_at";
    static constexpr const char *kPromptLastAtKey = "review_prompt_last_at";

    AppReviewService(
        std::shared_ptr<ReviewFacility> facility, std::shared_ptr<const AppClock> clock);

    void onQuoteSent(prefs::Preferences &preferences);
    /// Each quote counts once, however often it is loaded; the last 200 ids are kept.
    void onDepositPaid(prefs::Preferences &preferences, const QString &quoteId);
    void onBadMoment(prefs::Preferences &preferences);

private:
    void maybePrompt(prefs::Preferences &preferences);

    std::shared_ptr<ReviewFacility> _facility;
    std::shared_ptr<const AppClock> _clock;
};
