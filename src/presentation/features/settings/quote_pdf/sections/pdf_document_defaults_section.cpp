/*
 * Builds a card of five switches and a dropdown for the pricing mode. Each control edits one field
 * through change(), which passes a whole settings value to the `update` callback without touching
 * _current. showSettings() takes settings in and sets every control from them; the constructor
 * ends with it, so first display and later refreshes share one path.
 */
#include "presentation/features/settings/quote_pdf/sections/pdf_document_defaults_section.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_switch_row.h"

#include "ui/buttons/switch.h"
#include "ui/divider.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PdfDocumentDefaultsSection::PdfDocumentDefaultsSection(
    const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent)
    : QWidget(parent)
    , _current(initial)
    , _update(std::move(update))
{
    setObjectName(u"pdfDocumentDefaultsSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Makes one switch with its row and ties it to `field` twice: the slot writes the clicked
    // state to it, and the entry in _switches lets showSettings() read it. A new boolean setting
    // needs only one more call in the list below.
    const auto row = [this](const QString &name, const QString &title, const QString &description,
                         bool QuotePdfSettings::*field) {
        auto *toggle = new ui::Switch;
        toggle->setObjectName(name);
        connect(toggle, &ui::Switch::clicked, this, [this, field](bool on) {
            change([field, on](QuotePdfSettings &s) { s.*field = on; });
        });
        _switches.append({ field, toggle });
        return pdfSwitchRow(title, description, toggle);
    };
    QList<QWidget *> rows {
        row(u"defaultsShowPriceDetails"_s, texts::showPriceDetailsToClient(l10n),
            texts::defaultShowPriceDetailsDescription(l10n),
            &QuotePdfSettings::defaultShowPriceDetails),
        row(u"defaultsHideExportsInFiles"_s, texts::hideExportsInFiles(l10n),
            texts::hideExportsInFilesDescription(l10n), &QuotePdfSettings::hideExportsInFiles),
        row(u"defaultsItemsAsTable"_s, texts::pdfItemsAsTable(l10n),
            texts::pdfItemsAsTableDescription(l10n), &QuotePdfSettings::itemsAsTable),
        new ui::Divider,
        row(u"defaultsShowQuantities"_s, texts::pdfShowQuantities(l10n),
            l10n.pdfShowQuantitiesDescription(), &QuotePdfSettings::showQuantities),
        row(u"defaultsSignatureLine"_s, texts::pdfSignatureLine(l10n),
            texts::pdfSignatureLineDescription(l10n), &QuotePdfSettings::showSignature),
        new ui::Divider,
    };
    _pricingMode = new AppDropdownField(l10n, texts::pdfPricingMode(l10n));
    _pricingMode->setObjectName(u"defaultsPricingMode"_s);
    // The values are what goes into defaultPricingMode, and the texts are for display alone. A
    // changed value would no longer match the settings already stored with the old one.
    _pricingMode->setItems({
        { .value = u"detailed"_s, .text = texts::pdfPricingDetailed(l10n) },
        { .value = u"per_area"_s, .text = texts::pdfPricingPerArea(l10n) },
        { .value = u"total_only"_s, .text = texts::pdfPricingTotalOnly(l10n) },
    });
    _pricingMode->setOnChanged([this](const QVariant &value) {
        // An invalid value means that nothing is chosen; the stored mode is then kept instead of
        // being overwritten with an empty string.
        if (value.isValid())
            change([mode = value.toString()](QuotePdfSettings &s) { s.defaultPricingMode = mode; });
    });
    rows.append(_pricingMode);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(formSection(texts::pdfDefaultsTitle(l10n), rows));
    // Needs _switches filled and the dropdown's items in place, so it follows both.
    showSettings(_current);
}

void PdfDocumentDefaultsSection::showSettings(const QuotePdfSettings &current)
{
    _current = current;
    for (const auto &[field, toggle] : _switches) {
        // Lives for one turn of the loop: each switch is silent while it is set, so a refresh does
        // not come back as an edit, and can report clicks again right after.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(current.*field);
    }
    _pricingMode->setValue(current.defaultPricingMode);
}

// Starts from the settings last shown, so fields that other cards have changed keep their new
// values only if showSettings() was called with them.
void PdfDocumentDefaultsSection::change(const std::function<void(QuotePdfSettings &)> &edit)
{
    _update(_current.copyWith(edit));
}
