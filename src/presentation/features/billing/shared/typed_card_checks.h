#pragma once

#include <QString>

#include <optional>

class AppLocalizations;

/// A card as typed into the card fields of a payment form.
struct TypedCard {
    QString number;
    QString expiryMonth;
    QString expiryYear;
    QString securityCode;
};

/// What is wrong with a typed card before it goes to the gateway, the first thing found: a
/// number of 13 to 19 characters without blanks, a month 1 to 12, a year of four figures and a
/// code of at least three. None when all hold; the gateway judges the rest.
std::optional<QString> typedCardProblem(const AppLocalizations &l10n, const TypedCard &card);
