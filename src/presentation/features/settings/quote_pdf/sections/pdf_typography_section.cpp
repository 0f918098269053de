/*
 * Builds a card with a font dropdown and three size rows, and turns each edit into a complete new
 * settings value. A control's callback goes through `change`, which hands an edited copy of
 * `_current` to the form. `_current` itself moves on only in `showSettings`, so the form has to
 * call that after an update, or the next edit would start from the old settings.
 */
#include "presentation/features/settings/quote_pdf/sections/pdf_typography_section.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/settings/quote_pdf/sample/pdf_font_family.h"
#include "presentation/features/settings/quote_pdf/sections/font_size_row.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A stored size for the slider; one beyond what a whole number holds stands at its end.
int shownFontSize(qint64 size)
{
    // A plain cast would wrap: 3000000000 would turn negative, while the clamp gives 2147483647.
    return int(
        std::clamp<qint64>(size, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

PdfTypographySection::PdfTypographySection(
    const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent)
    : QWidget(parent)
    , _current(initial)
    , _update(std::move(update))
{
    setObjectName(u"pdfTypographySection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    _family = new AppDropdownField(l10n, texts::fontFamily(l10n));
    _family->setObjectName(u"typographyFontFamily"_s);
    QList<DropdownItem> families;
    for (const QString &family : { u"helvetica"_s, u"times"_s, u"courier"_s })
        families.append({ .value = family,
            .text = family.toUpper(),
            .fontFamily = onScreenFontFamily(family) });
    _family->setItems(families);
    _family->setOnChanged([this](const QVariant &value) {
        // An invalid value carries no family, so it leaves the stored one alone instead of
        // blanking it.
        if (value.isValid())
            change([family = value.toString()](QuotePdfSettings &s) { s.fontFamily = family; });
    });

    // The member pointer tells a row which setting it reads and writes, so one builder serves all
    // three sizes. The row's callback copies `field`, because it runs long after this lambda is
    // gone.
    const auto size = [this](const QString &name, const QString &label, int lowest, int highest,
                          qint64 QuotePdfSettings::*field) {
        auto *row = new FontSizeRow(
            label, lowest, highest, shownFontSize(_current.*field), [this, field](int points) {
                change([field, points](QuotePdfSettings &s) { s.*field = points; });
            });
        row->setObjectName(name);
        _sizes.append({ field, row });
        return row;
    };
    // The family stands a little apart from the sizes under it.
    auto *family = new QWidget;
    ui::column(family, 0, { _family })->setContentsMargins(0, 0, 0, ui::theme().spacing.xs);
    const QList<QWidget *> rows {
        family,
        size(u"typographyHeaderSize"_s, texts::headerSize(l10n), 14, 28,
            &QuotePdfSettings::headerFontSize),
        size(
            u"typographyBodySize"_s, texts::bodySize(l10n), 8, 14, &QuotePdfSettings::bodyFontSize),
        size(u"typographyFooterSize"_s, texts::footerSize(l10n), 6, 12,
            &QuotePdfSettings::footerFontSize),
    };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(formSection(texts::typography(l10n), rows));
    // The size rows were built with their values, but the dropdown has had its items only and gets
    // its value here.
    showSettings(_current);
}

void PdfTypographySection::showSettings(const QuotePdfSettings &current)
{
    // Replaced along with the controls, so the next edit builds on the settings now on show.
    _current = current;
    _family->setValue(current.fontFamily);
    for (const auto &[field, row] : _sizes)
        row->setSize(shownFontSize(current.*field));
}

void PdfTypographySection::change(const std::function<void(QuotePdfSettings &)> &edit)
{
    _update(_current.copyWith(edit));
}
