#pragma once

#include <QString>

class AppLocalizations;

/// A card as typed into a card form, before it is checked.
struct TypedCard {
    QString number;
    QString month;
    QString year;
    QString cvv;
};

/// What is wrong with a typed card, the first rule that fails in the order number, month,
/// year, code. The expiry is not compared with today: the processor decides on that.
enum class CardProblem { none, number, month, year, cvv };

/// 13 to 19 characters of number without blanks, a month from 1 to 12, a whole year of at least
/// four characters and a code of at least three.
CardProblem firstCardProblem(const TypedCard &card);
/// The message of `problem` for the user; empty for none.
QString cardProblemText(CardProblem problem, const AppLocalizations &l10n);

/// The number without any blank, as it is sent.
QString cardNumberWithoutBlanks(QString number);
/// `text` with a space before every fourth character (a scanned number shown in groups).
QString groupedCardNumber(const QString &text);
