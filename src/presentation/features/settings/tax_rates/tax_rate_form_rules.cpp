/*
 * Converts between the form's texts and a tax rate in both directions, without widgets or state.
 * `keptPercentText` serves twice: the dialog filters typing with it, and `checkTaxRateForm`
 * refuses a percentage it would change, so typing and saving follow one rule. `taxRateFormText`
 * goes the other way, for editing a stored rate.
 */
#include "presentation/features/settings/tax_rates/tax_rate_form_rules.h"

#include "core/utils/numbers/typed_amount.h"
#include "data/models/billing/tax_rate.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPercentDecimals = 4;

std::optional<QString> filledOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

// The name is checked before the percentage and the first refusal returns, so one field is named
// at a time. State and description are never refused.
TaxRateFormCheck checkTaxRateForm(const AppLocalizations &l10n, const TaxRateFormText &form)
{
    const QString name = form.name.trimmed();
    if (name.isEmpty())
        return { .field = u"name"_s, .message = texts::taxRateNameRequired(l10n) };
    // "1.234,5" is refused because the filter keeps just "1.234" of it.
    const QString typed = form.percentage.trimmed();
    // Only digits and one mark reach the reader: "1.234" is a rate, never a thousand.
    const std::optional<double> percentage
        = keptPercentText(typed) == typed ? parseTypedAmount(typed) : std::nullopt;
    if (!percentage || *percentage < 0 || *percentage > 100)
        return { .field = u"percentage"_s, .message = texts::taxPercentageMustBeBetween(l10n) };
    return { .rate = TaxRateInput { .name = name,
                 .taxPercentage = *percentage,
                 .state = filledOrNone(form.state.trimmed().toUpper()),
                 .description = filledOrNone(form.description.trimmed()),
                 .isActive = form.isActive } };
}

QString keptPercentText(const QString &typed)
{
    QString kept;
    // Minus one means no decimal mark yet; from zero on it counts the digits after the mark.
    // "6,25" takes it through -1, 0, 1, 2, and a second mark ends the loop.
    int decimals = -1;
    for (const QChar c : typed) {
        if (c.isDigit() && c.unicode() < 128) {
            if (decimals == kPercentDecimals)
                break;
            if (decimals >= 0)
                ++decimals;
        } else if ((c == u'.' || c == u',') && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
        kept.append(c);
    }
    return kept;
}

QString keptStateText(const QString &typed)
{
    QString kept;
    // Other characters are skipped rather than ending the loop: "N-Y1" gives "NY".
    for (const QChar c : typed) {
        if (kept.size() == 2)
            break;
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            kept.append(c);
    }
    return kept;
}

QString taxPercentText(double percentage, const QLocale &locale)
{
    QString text = formatTaxPercent(percentage);
    if (!text.contains(u'.'))
        text += u".0"_s;
    // Other locales keep the point, so the text still passes `keptPercentText`, which knows just
    // these two marks.
    if (locale.decimalPoint() == u","_s)
        text.replace(u'.', u',');
    return text;
}

TaxRateFormText taxRateFormText(const TaxRate &rate, const QLocale &locale)
{
    return { .name = rate.name,
        .percentage = taxPercentText(rate.taxPercentage, locale),
        .state = rate.state.value_or(QString()),
        .description = rate.description.value_or(QString()),
        .isActive = rate.isActive };
}
