/*
 * Checks a typed card and turns the first fault into a message, next to helpers that strip and
 * group a card number. firstCardProblem() takes the texts as typed, so it removes blanks and trims
 * by itself; its result is what cardProblemText() puts into words.
 */
#include "presentation/common/payments/cards/card_checks.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kGroup = 4;

bool parsesAsWhole(const QString &text, int *value)
{
    // toInt() returns 0 on failure, so the flag is what tells a typed 0 from text that is no
    // number.
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

} // namespace

QString cardNumberWithoutBlanks(QString number)
{
    number.removeIf([](QChar c) { return c.isSpace(); });
    return number;
}

CardProblem firstCardProblem(const TypedCard &card)
{
    const qsizetype digits = cardNumberWithoutBlanks(card.number).size();
    if (digits < 13 || digits > 19)
        return CardProblem::number;
    int month = 0;
    if (!parsesAsWhole(card.month.trimmed(), &month) || month < 1 || month > 12)
        return CardProblem::month;
    int year = 0;
    // 26 parses as a number too, so the length is tested as well: 26 fails and 2026 passes.
    if (!parsesAsWhole(card.year.trimmed(), &year) || card.year.trimmed().size() < 4)
        return CardProblem::year;
    if (card.cvv.trimmed().size() < 3)
        return CardProblem::cvv;
    return CardProblem::none;
}

QString cardProblemText(CardProblem problem, const AppLocalizations &l10n)
{
    switch (problem) {
    case CardProblem::none:
        return {};
    case CardProblem::number:
        return texts::invalidCardNumber(l10n);
    case CardProblem::month:
        return texts::invalidExpiryMonth(l10n);
    case CardProblem::year:
        return texts::invalidExpiryYear(l10n);
    case CardProblem::cvv:
        return texts::invalidCvv(l10n);
    }
    return {};
}

QString groupedCardNumber(const QString &text)
{
    QString grouped;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // Indexes count from 0, so 123456789 gets spaces before indexes 4 and 8 and becomes 1234
        // 5678 9. A blank already in the text would count as a character, so callers pass bare
        // digits.
        if (index > 0 && index % kGroup == 0)
            grouped += u' ';
        grouped += text.at(index);
    }
    return grouped;
}
