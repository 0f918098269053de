#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppLocalizations;

/// What the backend says the next document of one kind will take: its number and that number as
/// it will be printed; either is none when the backend did not say.
struct NextDocumentNumber {
    std::optional<qint64> nextNumber;
    std::optional<QString> formatted;
    bool operator==(const NextDocumentNumber &) const = default;
};

/// The entry of `kind` ("quote", "order", "invoice", "payment", "project") in the backend's
/// next-numbers object; a missing object, entry or member counts as none.
NextDocumentNumber nextDocumentNumberOf(const nlohmann::ordered_json &numbers, const char *kind);

/// The next numbers of the five kinds.
struct NextDocumentNumbers {
    NextDocumentNumber quote;
    NextDocumentNumber order;
    NextDocumentNumber invoice;
    NextDocumentNumber payment;
    NextDocumentNumber project;
    static NextDocumentNumbers fromJson(const nlohmann::ordered_json &numbers);
    bool operator==(const NextDocumentNumbers &) const = default;
};

/// A starting number as typed: a whole number, none for anything else (an empty text included).
std::optional<qint64> typedStartingNumber(const QString &typed);

/// The code a starting number gives: `prefix`, the year, "-", the number (1 when `typed` is no
/// whole number) padded with zeros to `width` digits; a longer number is shown whole.
QString documentNumberPreview(const QString &prefix, int year, int width, const QString &typed);

/// The project code a prefix and a starting number give: the trimmed prefix in capitals without
/// dashes ("P" when that leaves nothing), "-", the number (1 when `typed` is no whole number)
/// padded to five digits.
QString projectCodePreview(const QString &prefix, const QString &typed);

/// What of a typed project prefix is kept: letters A to Z and a to z and the digits, at most ten.
QString keptProjectPrefix(const QString &typed);

/// Why a typed starting number is refused, none when it is taken: it is a whole number from 1,
/// and not below `next` when that is given.
std::optional<QString> startingNumberError(
    const AppLocalizations &l10n, const QString &typed, std::optional<qint64> next);

/// The company's numbering as the page holds it.
struct DocumentNumbering {
    qint64 quoteStart = 1;
    qint64 orderStart = 1;
    qint64 invoiceStart = 1;
    qint64 paymentStart = 1;
    QString projectPrefix = QStringLiteral("P");
    qint64 projectStart = 1;
    bool operator==(const DocumentNumbering &) const = default;
};

/// The members of the company that `typed` changes from `stored`, in the order the company
/// record lists them; the prefix trimmed, as typed.
nlohmann::ordered_json numberingChanges(
    const DocumentNumbering &stored, const DocumentNumbering &typed);
