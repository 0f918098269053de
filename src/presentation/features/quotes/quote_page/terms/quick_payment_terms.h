#pragma once

#include <QString>

#include <optional>

class AppLocalizations;

/// The two arrangements the prompt offers before a quote without payment terms goes out.
enum class QuickPaymentTerms { payInFull, deposit50 };

/// What a quick choice writes into the quote.
struct QuickPaymentTermsFields {
    QString paymentTerms;
    bool depositRequired = false;
    std::optional<double> depositPercentage;
    std::optional<double> depositAmount;

    bool operator==(const QuickPaymentTermsFields &) const = default;
};

/// The fields of `choice` for a quote of `total`; half of it, to the cent, for the deposit.
[[nodiscard]] QuickPaymentTermsFields quickPaymentTermsFields(
    QuickPaymentTerms choice, double total);
/// The description that goes with the choice: the deposit's wording, none for one payment.
[[nodiscard]] std::optional<QString> quickPaymentTermsDescription(
    QuickPaymentTerms choice, const AppLocalizations &l10n);
