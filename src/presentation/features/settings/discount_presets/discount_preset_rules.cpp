/*
 * Holds the rules for a preset's value on its way between storage, table and edit field, and
 * checks the dialog's fields as a whole. The filter for typing is looser than the final check: it
 * lets unfinished text such as "12." stand, while checkPresetInput() decides whether a number can
 * be taken from it.
 */
#include "presentation/features/settings/discount_presets/discount_preset_rules.h"

#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/numbers/typed_amount.h"
#include "data/models/quotes/discount_preset.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/departments_discounts_numbering.h"

#include "document_figures/document_figures.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kValueDecimals = 2;
constexpr double kMaxPercentage = 100;

} // namespace

QString presetValueText(const DiscountPreset &preset, const CurrencyFormatContext &money)
{
    if (preset.isFixed())
        return money.format(preset.value);
    // The test looks at the stored number, not at the rounded text: 9.999 has a fraction and so
    // reads "10.00%", while 10 reads "10%".
    const bool whole = preset.value == std::floor(preset.value);
    return QString::number(preset.value, 'f', whole ? 0 : kValueDecimals) + u'%';
}

QString keptPresetValue(const QString &typed)
{
    QString kept;
    bool mark = false;
    int decimals = 0;
    for (const QChar c : typed) {
        if (c.isDigit() && c.unicode() < 128) {
            if (mark && decimals == kValueDecimals)
                break;
            kept.append(c);
            decimals += mark ? 1 : 0;
        } else if ((c == u'.' || c == u',') && !mark) {
            mark = true;
            kept.append(c);
        } else {
            // The text is cut at the first character that does not fit, not cleaned of it: "12a5"
            // gives "12", "-5" gives nothing, and "12,345" ends as "12,34" by the break above.
            break;
        }
    }
    return kept;
}

QString editablePresetValue(double value)
{
    if (value == std::floor(value))
        return QString::number(value, 'f', 1);
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 appears as "0.3".
    return QString::number(value, 'g', 15);
}

PresetCheck checkPresetInput(const AppLocalizations &l10n, const QString &name, const QString &type,
    const QString &valueText, bool isActive)
{
    PresetCheck check;
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty())
        check.nameError = texts::discountNameRequired(l10n);
    const QString trimmedValue = valueText.trimmed();
    // A lone mark is no number, whatever the reading of the digits around it.
    const bool hasDigit = std::any_of(
        trimmedValue.begin(), trimmedValue.end(), [](QChar c) { return c.isDigit(); });
    std::optional<double> value = hasDigit ? parseTypedAmount(trimmedValue) : std::nullopt;
    const bool percentage = type != u"fixed"_s;
    // Zero and exactly 100 percent are accepted. Any type other than "fixed" falls under the
    // percentage limit.
    if (!value || *value < 0 || (percentage && *value > kMaxPercentage))
        check.valueError = texts::enterAmount(l10n);
    // Both fields have been checked by now, so one try can report two errors; `input` is set only
    // when there are none.
    if (check.nameError || check.valueError)
        return check;
    const double taken = percentage ? *value : documentfigures::roundedToCents(*value);
    check.input = PresetInput { trimmedName, type, taken, isActive };
    return check;
}
