/*
 * Pure functions between the backend's JSON, the texts typed into the numbering form and the codes
 * previewed from them. Typed numbers are parsed in one place, typedStartingNumber, so the previews
 * and the refusal check agree on what counts as a number. On the way back, numberingChanges
 * reduces two numberings to the members that differ.
 */
#include "presentation/features/settings/numbering/document_numbering_rules.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProjectCodeWidth = 5;
constexpr qsizetype kMaxProjectPrefix = 10;

// Pads but does not cut: "42" at width 5 gives 00042, and so does "0042", since the text goes
// through a number first.
QString padded(const QString &typed, int width)
{
    return QString::number(typedStartingNumber(typed).value_or(1)).rightJustified(width, u'0');
}

} // namespace

NextDocumentNumber nextDocumentNumberOf(const nlohmann::ordered_json &numbers, const char *kind)
{
    NextDocumentNumber next;
    if (!numbers.is_object())
        return next;
    const auto entry = numbers.find(kind);
    if (entry == numbers.end() || !entry->is_object())
        return next;
    // A number sent as 12.0 or as "12" is not taken. The two members are read apart, so a missing
    // number does not lose the formatted text.
    if (const auto number = entry->find("next_number");
        number != entry->end() && number->is_number_integer())
        next.nextNumber = number->get<qint64>();
    if (const auto formatted = entry->find("formatted");
        formatted != entry->end() && formatted->is_string())
        next.formatted = QString::fromStdString(formatted->get<std::string>());
    return next;
}

NextDocumentNumbers NextDocumentNumbers::fromJson(const nlohmann::ordered_json &numbers)
{
    return { nextDocumentNumberOf(numbers, "quote"), nextDocumentNumberOf(numbers, "order"),
        nextDocumentNumberOf(numbers, "invoice"), nextDocumentNumberOf(numbers, "payment"),
        nextDocumentNumberOf(numbers, "project") };
}

std::optional<qint64> typedStartingNumber(const QString &typed)
{
    bool ok = false;
    // Fails on an empty text and on a value beyond 64 bits, so an overlong run of digits counts as
    // no number.
    const qint64 number = typed.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

QString documentNumberPreview(const QString &prefix, int year, int width, const QString &typed)
{
    return prefix + QString::number(year) + u'-' + padded(typed, width);
}

QString projectCodePreview(const QString &prefix, const QString &typed)
{
    // " ab-c " with "7" gives ABC-00007; a lone "-" with "7" gives P-00007.
    QString shown = prefix.trimmed().toUpper().remove(u'-');
    if (shown.isEmpty())
        shown = u"P"_s;
    return shown + u'-' + padded(typed, kProjectCodeWidth);
}

QString keptProjectPrefix(const QString &typed)
{
    QString kept;
    for (const QChar c : typed) {
        // The limit counts kept characters, not typed ones: "AB-12" uses four of the ten.
        if (kept.size() == kMaxProjectPrefix)
            break;
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            kept.append(c);
    }
    return kept;
}

std::optional<QString> startingNumberError(
    const AppLocalizations &l10n, const QString &typed, std::optional<qint64> next)
{
    const std::optional<qint64> number = typedStartingNumber(typed);
    if (!number || *number < 1)
        return texts::startingNumber(l10n);
    // The next number itself is allowed: with 120 as next, 119 is refused and 120 taken.
    if (next && *number < *next)
        return texts::cannotBeLessThanCurrent(l10n, QString::number(*next));
    return std::nullopt;
}

nlohmann::ordered_json numberingChanges(
    const DocumentNumbering &stored, const DocumentNumbering &typed)
{
    nlohmann::ordered_json changes = nlohmann::ordered_json::object();
    const auto number = [&](const char *key, qint64 before, qint64 after) {
        if (before != after)
            changes[key] = after;
    };
    // An ordered_json keeps insertion order, so the order of these calls is the order of the
    // members sent.
    number("quote_number_start", stored.quoteStart, typed.quoteStart);
    number("order_number_start", stored.orderStart, typed.orderStart);
    number("invoice_number_start", stored.invoiceStart, typed.invoiceStart);
    number("payment_number_start", stored.paymentStart, typed.paymentStart);
    const QString prefix = typed.projectPrefix.trimmed();
    // An empty prefix is left out of the changes, not sent as an empty text.
    if (!prefix.isEmpty() && prefix != stored.projectPrefix)
        changes["project_code_prefix"] = prefix.toStdString();
    number("project_code_start", stored.projectStart, typed.projectStart);
    return changes;
}
