#pragma once

#include <QString>

#include <cstdint>
#include <optional>

enum class QuoteStatus;
struct CurrencyFormatContext;

/// How the client page's project cards name and colour the records under a project.
namespace projectchild {

/// The record's number, else "#" and the first eight characters of its id.
[[nodiscard]] QString numberOrShortId(const std::optional<QString> &number, const QString &id);
/// A status's stored name in capitals without separators ("partially_paid": "PARTIALLYPAID").
[[nodiscard]] QString capitals(const QString &storedName);
/// "Draft", "Sent", "Viewed" and "Signed" for those four; any other status as stored.
[[nodiscard]] QString contractStatusLabel(const QString &status);
[[nodiscard]] std::uint32_t contractColor(const QString &status);
[[nodiscard]] std::uint32_t quoteColor(QuoteStatus status);
/// The total in the currency format when money is shown, else "***".
[[nodiscard]] QString amount(double total, bool shown, const CurrencyFormatContext &format);

} // namespace projectchild
