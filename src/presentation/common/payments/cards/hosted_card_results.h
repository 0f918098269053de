#pragma once

#include <QString>

#include <optional>

/// What a card processor's page reported once the user finished with it: the saved card's
/// token, or the page's own words on why there is none. Card numbers and codes the page may
/// also report are never kept.
struct HostedCardOutcome {
    std::optional<QString> token;
    /// The page's message when it gave no token; empty when it gave neither.
    QString message;
    std::optional<QString> cardholderName;

    bool operator==(const HostedCardOutcome &) const = default;
};

/// The Helcim page's result, under "card" or as the message itself: its `card_token`, or its
/// `error`/`message` text.
HostedCardOutcome readHelcimCardResult(const QString &message);

/// The Stripe page's result, under "payment_method" or as the message itself: its text
/// `payment_method_id`; the optional `last_four` and `brand` (text) and `exp_month` and
/// `exp_year` (whole numbers) must have those types, or the result is not a valid one.
HostedCardOutcome readStripeCardResult(const QString &message);
