/*
 * Checks a typed card in the order number, month, year, code and stops at the first failure, so a
 * form has one message to show at a time.
 */
#include "presentation/features/billing/shared/typed_card_checks.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kShortestTypedNumber = 13;
constexpr qsizetype kLongestTypedNumber = 19;
constexpr qsizetype kTypedYearLength = 4;
constexpr qsizetype kShortestTypedCode = 3;

} // namespace

std::optional<QString> typedCardProblem(const AppLocalizations &l10n, const TypedCard &card)
{
    static const QRegularExpression blanks(u"\\s"_s);
    // Blanks are removed from a copy, and what remains is only counted: four groups of four come
    // to 16, within 13 to 19.
    const qsizetype digits = QString(card.number).remove(blanks).size();
    if (digits < kShortestTypedNumber || digits > kLongestTypedNumber)
        return texts::invalidCardNumber(l10n);
    bool monthRead = false;
    const int month = card.expiryMonth.trimmed().toInt(&monthRead);
    if (!monthRead || month < 1 || month > 12)
        return texts::invalidExpiryMonth(l10n);
    bool yearRead = false;
    const QString year = card.expiryYear.trimmed();
    year.toInt(&yearRead);
    // The converted year itself is dropped: "27" reads as a number but fails on its two
    // characters.
    if (!yearRead || year.size() < kTypedYearLength)
        return texts::invalidExpiryYear(l10n);
    if (card.securityCode.trimmed().size() < kShortestTypedCode)
        return texts::invalidCvv(l10n);
    return std::nullopt;
}
