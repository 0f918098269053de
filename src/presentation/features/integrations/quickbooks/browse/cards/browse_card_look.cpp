/*
 * Picks the card builder for a kind of record and supplies the small readers that builders share.
 * `cardLookOf` matches the tab key to one builder and gives none for another key, which leaves the
 * fallback to the caller. The `browsecard` helpers look a value up by its key through `valueOf`
 * before they format or test it, so a missing key and a null come out the same.
 */
#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_connection_sync.h"

using namespace Qt::StringLiterals;

std::optional<BrowseCardLook> cardLookOf(const QString &entity, const BrowseRow &row,
    const browsevalues::Formats &formats, const AppLocalizations &l10n)
{
    if (entity == u"customers")
        return customerCardLook(row, formats, l10n);
    if (entity == u"invoices")
        return invoiceCardLook(row, formats, l10n);
    if (entity == u"estimates")
        return estimateCardLook(row, formats, l10n);
    if (entity == u"items")
        return itemCardLook(row, formats, l10n);
    if (entity == u"vendors")
        return vendorCardLook(row, formats, l10n);
    if (entity == u"payments")
        return paymentCardLook(row, formats, l10n);
    return std::nullopt;
}

namespace browsecard {

bool isTrue(const BrowseRow &row, const char *key)
{
    const BrowseRow *value = browsevalues::valueOf(row, key);
    // The type is tested first because `get<bool>` throws on anything but a boolean; the text
    // "true" therefore counts as false.
    return value && value->is_boolean() && value->get<bool>();
}

bool has(const BrowseRow &row, const char *key)
{
    return browsevalues::valueOf(row, key) != nullptr;
}

QString money(const browsevalues::Formats &formats, const BrowseRow &row, const char *key)
{
    const BrowseRow *value = browsevalues::valueOf(row, key);
    // A default-constructed value is JSON null, which `amountOf` reads as no amount, so a missing
    // key is written as 0 and is still masked while figures are hidden.
    return formats.money(value ? *value : BrowseRow());
}

QString date(const browsevalues::Formats &formats, const BrowseRow &row, const char *key)
{
    const BrowseRow *value = browsevalues::valueOf(row, key);
    return value ? formats.date(*value) : QString();
}

bool isPositive(const BrowseRow &row, const char *key)
{
    const BrowseRow *value = browsevalues::valueOf(row, key);
    return value && browsevalues::amountOf(*value).value_or(0) > 0;
}

QString nameOr(const AppLocalizations &l10n, const BrowseRow &row, const char *key)
{
    // An empty string counts as a value, so it gives an empty name and not "Unknown".
    return has(row, key) ? browsevalues::textOf(row, key) : texts::unknown(l10n);
}

QString numberLabel(const BrowseRow &row)
{
    // A `docNumber` of 1042 gives "#1042"; with neither key only "#" remains.
    return u"#"_s + browsevalues::textOf(row, has(row, "docNumber") ? "docNumber" : "id");
}

std::optional<QString> lineCountText(const BrowseRow &row)
{
    const BrowseRow *value = browsevalues::valueOf(row, "lineCount");
    // Only a JSON number counts: the text "3" is taken as 0 and gives no line.
    const qint64 count = value && value->is_number() ? value->get<qint64>() : 0;
    if (count <= 0)
        return std::nullopt;
    return QString::number(count) + u" line item"_s + (count >= 2 ? u"s"_s : QString());
}

std::optional<BrowseCardText> stateChip(const AppLocalizations &l10n, bool linked, bool active)
{
    // The link is tested first, so a linked record that is also inactive shows only "Linked".
    if (linked)
        return BrowseCardText { texts::linked(l10n), BrowseTone::green };
    if (!active)
        return BrowseCardText { texts::inactive(l10n), BrowseTone::grey };
    return std::nullopt;
}

QString cityAndState(const BrowseRow &row)
{
    QStringList parts;
    for (const char *key : { "city", "state" })
        if (has(row, key))
            parts.append(browsevalues::textOf(row, key));
    return parts.join(u", "_s);
}

} // namespace browsecard
