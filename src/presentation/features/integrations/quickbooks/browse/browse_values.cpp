/*
 * Reads single values out of loosely typed QuickBooks rows and writes them as text, amounts and
 * dates for display. `valueOf` folds a missing key and a null into one null pointer, and `textOf`
 * builds on it; `amountOf` and the `Formats` methods take the value itself, so a caller looks it
 * up first. `formatsOf` bundles the visibility and currency that the `Formats` methods then use
 * without going back to the container.
 */
#include "presentation/features/integrations/quickbooks/browse/browse_values.h"

#include "core/utils/icu_text.h"
#include "core/utils/numbers/typed_amount.h"
#include "document_figures/document_figures.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace browsevalues {

const Json *valueOf(const Json &row, const char *key)
{
    if (!row.is_object())
        return nullptr;
    // The returned pointer leads into `row` itself, so it must not outlive the row or a change to
    // it.
    const auto found = row.find(key);
    return found == row.end() || found->is_null() ? nullptr : &*found;
}

QString textOf(const Json &row, const char *key)
{
    const Json *value = valueOf(row, key);
    if (!value)
        return {};
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>());
    if (value->is_number_float()) {
        const double number = value->get<double>();
        // Below 1e15 a double holds whole numbers exactly and fits a qint64, so 1200.0 reads as
        // "1200"; other values keep up to 15 significant digits.
        if (std::trunc(number) == number && std::abs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 15);
    }
    // Integers, booleans, arrays and objects take their JSON form.
    return QString::fromStdString(value->dump());
}

std::optional<double> amountOf(const Json &value)
{
    if (value.is_number())
        return value.get<double>();
    if (!value.is_string())
        return std::nullopt;
    QString text = QString::fromStdString(value.get<std::string>()).trimmed();
    // Commas that only group thousands ("12,500") are no decimal mark; otherwise the last of a
    // point and a comma is the decimal mark, so that "1.234,50" and "1,234.50" read alike.
    static const QRegularExpression kGroupedWhole(u"^-?\\d{1,3}(,\\d{3})+$"_s);
    // "12,500" becomes "12500", while "12,50" does not match and keeps its comma for
    // `parseTypedAmount`.
    if (kGroupedWhole.match(text).hasMatch())
        text.remove(u',');
    const std::optional<double> amount = parseTypedAmount(text);
    if (!amount || !std::isfinite(*amount))
        return std::nullopt;
    return amount;
}

QString Formats::money(const Json &value) const
{
    if (!moneyShown)
        return u"***"_s;
    // To the cent by the figures' rule first: the formatter alone would round halves to even.
    return currency.format(documentfigures::roundedToCents(amountOf(value).value_or(0)));
}

QString Formats::date(const Json &value) const
{
    if (value.is_null())
        return {};
    const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>())
                                           : QString::fromStdString(value.dump());
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
    if (!moment.isValid())
        return text;
    // Its own wall-clock day, whatever zone the text names.
    const QDateTime day(moment.date(), QTime(12, 0));
    // A text of 2024-03-05T23:30:00Z is written as 5 March in any local zone, since only its date
    // is kept; noon stays clear of clock changes around midnight.
    return icutext::formatSkeleton(currency.localeTag, u"yMMMd"_s, day);
}

Formats formatsOf(state::Scope &scope)
{
    const auto settings = scope.read(userSettingsProvider);
    return { scope.read(financialVisibilityProvider),
        displayCurrencyOf(settings.hasValue() ? std::optional(settings.value()) : std::nullopt) };
}

} // namespace browsevalues
