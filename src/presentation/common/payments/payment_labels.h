#pragma once

#include "data/models/billing/payment.h"

#include <QString>

class AppLocalizations;

/// The label of a payment method code in the user's language; an unknown code as it came.
[[nodiscard]] QString paymentMethodLabel(const QString &method, const AppLocalizations &l10n);

/// The word for a payment's status in the user's language.
[[nodiscard]] QString paymentStatusLabel(PaymentStatus status, const AppLocalizations &l10n);
