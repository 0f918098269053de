#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// What the payment-terms selector offers: the company's terms in their order and, when the
/// account's term (trimmed) is not among them, that term last, so a term the company dropped
/// stays visible and chosen.
[[nodiscard]] QStringList paymentTermChoices(const QStringList &options, const QString &current);

/// The terms with `typed` appended, trimmed and in capitals; nothing when that is empty or
/// already listed.
[[nodiscard]] std::optional<QStringList> withPaymentTerm(
    const QStringList &terms, const QString &typed);
