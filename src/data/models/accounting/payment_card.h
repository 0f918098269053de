#pragma once

#include <QString>

#include <optional>

// A card as the user typed it. It lives for one call only and is never written anywhere.
struct PaymentCard {
    QString number;
    QString expMonth;
    QString expYear;
    QString securityCode;
    std::optional<QString> cardholderName;
    std::optional<QString> billingStreet;
    std::optional<QString> billingZip;
};
