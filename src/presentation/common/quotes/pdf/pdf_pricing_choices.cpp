/*
 * Adds a heading and, for each pricing mode, a radio button with a note to the caller's column,
 * and reports the mode that gets turned on through the caller's callback. The buttons are returned
 * in the order of pdfPricingModes, so the caller can match them to modes by index.
 */
#include "presentation/common/quotes/pdf/pdf_pricing_choices.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/pdf/pdf_export_choices.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "ui/buttons/radio_button.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Plain text format keeps markup characters in a text from being rendered.
QLabel *pricingText(const QString &text, const ui::TextStyle &style)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
}

} // namespace

QList<ui::RadioButton *> addPdfPricingChoices(
    QVBoxLayout *column, const AppLocalizations &l10n, const PdfPricingChoicesArgs &args)
{
    column->addWidget(pricingText(texts::pdfPricingMode(l10n), ui::theme().text.titleSmall));
    // Titles and notes are matched to pdfPricingModes by index, so a mode added or moved there
    // needs the same change in both lists.
    const QStringList titles { texts::pdfPricingDetailed(l10n), texts::pdfPricingPerArea(l10n),
        texts::pdfPricingTotalOnly(l10n) };
    const QStringList notes { texts::pdfPricingDetailedDescription(l10n),
        texts::pdfPricingPerAreaDescription(l10n), texts::pdfPricingTotalOnlyDescription(l10n) };
    QList<ui::RadioButton *> radios;
    for (qsizetype i = 0; i < pdfPricingModes().size(); ++i) {
        const QString &mode = pdfPricingModes().at(i);
        QString title = titles.at(i);
        if (mode == args.defaultMode)
            title += u" ("_s + texts::fontSizeDefault(l10n) + u")"_s;
        auto *radio = new ui::RadioButton(title);
        radio->setObjectName(args.namePrefix + mode);
        radio->setAutoExclusive(true);
        // Checked before the signal is connected, so the starting mode is not reported as a
        // choice.
        radio->setChecked(mode == args.chosenMode);
        // The callback and mode are captured by value, since args may be gone once this function
        // returns. A switch toggles two buttons, and only the one turned on reports: from
        // "detailed" to "per_area" calls chosen once, with "per_area".
        QObject::connect(
            radio, &ui::RadioButton::toggled, radio, [chosen = args.chosen, mode](bool on) {
                if (on && chosen)
                    chosen(mode);
            });
        auto *note = pricingText(notes.at(i), ui::theme().text.bodySmall);
        keepMutedText(note);
        auto *pair = new QVBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(radio);
        pair->addWidget(note);
        column->addLayout(pair);
        radios.append(radio);
    }
    return radios;
}
