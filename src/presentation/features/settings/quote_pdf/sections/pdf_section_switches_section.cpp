/*
 * Builds a long card of switches, some of which govern other rows: contacts show the phone and
 * e-mail lines, the project description enables its notes box row, and the assigned user shows a
 * caption field. Clicks and typing go through change() to the `update` callback as whole settings
 * values. The dependent rows do not react to the click itself but to showSettings(), which applies
 * the settings it is given to _current, the switches and those rows.
 */
#include "presentation/features/settings/quote_pdf/sections/pdf_section_switches_section.h"

#include "core/utils/optional_text.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/settings/quote_pdf/sections/pdf_switch_row.h"

#include "ui/box_layouts.h"
#include "ui/buttons/switch.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PdfSectionSwitchesSection::PdfSectionSwitchesSection(
    const QuotePdfSettings &initial, UpdateQuotePdfSettings update, QWidget *parent)
    : QWidget(parent)
    , _current(initial)
    , _update(std::move(update))
    , _contactLines(new QWidget)
    , _caption(new ui::TextField)
{
    setObjectName(u"pdfSectionSwitchesSection"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Records each switch with its field in _switches, so showSettings() can set it without
    // knowing the row. The phone and e-mail switches are made first and head that list, though
    // they stand lower in the card; nothing depends on its order.
    const auto row = [this](const QString &name, const QString &title,
                         bool QuotePdfSettings::*field, const QString &description = {}) {
        auto *toggle = new ui::Switch;
        toggle->setObjectName(name);
        connect(toggle, &ui::Switch::clicked, this, [this, field](bool on) {
            change([field, on](QuotePdfSettings &s) { s.*field = on; });
        });
        _switches.append({ field, toggle });
        return pdfSwitchRow(title, description, toggle);
    };

    // The phone and e-mail lines stand indented under the contacts they belong to.
    auto *contactColumn = new QVBoxLayout(_contactLines);
    contactColumn->setContentsMargins(ui::theme().spacing.xxl, 0, ui::theme().spacing.lg, 0);
    contactColumn->setSpacing(ui::theme().spacing.md);
    contactColumn->addWidget(row(u"sectionShowCompanyPhone"_s, texts::showCompanyPhone(l10n),
        &QuotePdfSettings::showCompanyPhone));
    contactColumn->addWidget(row(u"sectionShowCompanyEmail"_s, texts::showCompanyEmail(l10n),
        &QuotePdfSettings::showCompanyEmail));

    _caption->setObjectName(u"sectionAssignedUserLabel"_s);
    _caption->setLabel(texts::assignedUserLabel(l10n));
    _caption->setHint(texts::responsibleProjectManager(l10n));
    _caption->setCompact(true);
    connect(_caption, &ui::TextField::textChanged, this, [this](const QString &typed) {
        // The result of trimmedOrNone() is stored, not the typed text itself. The two can differ,
        // so writing the stored caption back into the field while the user types could change the
        // text under the cursor.
        change([caption = trimmedOrNone(typed)](
                   QuotePdfSettings &s) { s.assignedUserLabel = caption; });
    });

    // The caption stands under its row, in line with the rows' titles.
    _captionRow = new QWidget;
    ui::column(_captionRow, 0, { _caption })
        ->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);

    // The elements of a braced list are evaluated from left to right, so _descriptionInBox is set
    // on the way, while its row takes its place in the list. The pointer is kept because
    // showSettings() enables and disables that row.
    const QList<QWidget *> rows {
        row(u"sectionShowLogo"_s, texts::showLogo(l10n), &QuotePdfSettings::showLogo),
        row(u"sectionShowCompanyAddress"_s, texts::showCompanyAddress(l10n),
            &QuotePdfSettings::showCompanyAddress),
        row(u"sectionShowCompanyContacts"_s, texts::showCompanyContacts(l10n),
            &QuotePdfSettings::showCompanyContacts),
        _contactLines,
        row(u"sectionShowClientInfo"_s, texts::showClientInfo(l10n),
            &QuotePdfSettings::showClientInfo),
        row(u"sectionShowProjectInfo"_s, texts::showProjectInfo(l10n),
            &QuotePdfSettings::showProjectInfo),
        row(u"sectionShowProjectAddress"_s, texts::showProjectAddress(l10n),
            &QuotePdfSettings::showProjectAddress),
        row(u"sectionShowProjectDescription"_s, texts::showProjectDescription(l10n),
            &QuotePdfSettings::showProjectDescription, texts::showProjectDescriptionHint(l10n)),
        _descriptionInBox
        = row(u"sectionDescriptionInNotesBox"_s, texts::projectDescriptionInNotesBox(l10n),
            &QuotePdfSettings::projectDescriptionInNotesBox,
            texts::projectDescriptionInNotesBoxHint(l10n)),
        row(u"sectionShowNotes"_s, texts::showNotes(l10n), &QuotePdfSettings::showNotes),
        row(u"sectionShowValidUntil"_s, texts::showValidUntil(l10n),
            &QuotePdfSettings::showValidUntil),
        row(u"sectionShowFooter"_s, texts::showFooter(l10n), &QuotePdfSettings::showFooter),
        row(u"sectionShowPageNumbers"_s, texts::showPageNumbers(l10n),
            &QuotePdfSettings::showPageNumbers),
        row(u"sectionShowPortalQrCode"_s, texts::showPortalQrCode(l10n),
            &QuotePdfSettings::showPortalQrCode, texts::showPortalQrCodeHint(l10n)),
        row(u"sectionShowSalesperson"_s, texts::showSalesperson(l10n),
            &QuotePdfSettings::showSalesperson),
        row(u"sectionShowAssignedUser"_s, texts::showResponsibleProjectManager(l10n),
            &QuotePdfSettings::showAssignedUser),
        _captionRow,
        row(u"sectionShowPurchaseOrder"_s, texts::showPurchaseOrderNumber(l10n),
            &QuotePdfSettings::showPurchaseOrder),
    };
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(formSection(texts::sections(l10n), rows));
    // Must stay after the list and the form: it uses _descriptionInBox and _captionRow, and a row
    // shown before it has a parent would open as a separate window.
    showSettings(_current);
}

void PdfSectionSwitchesSection::showSettings(const QuotePdfSettings &current)
{
    _current = current;
    for (const auto &[field, toggle] : _switches) {
        // Without this, setting a switch from the settings could be taken for a click and start
        // another round through change().
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(current.*field);
    }
    _contactLines->setVisible(current.showCompanyContacts);
    // Disabling the row also disables the switch inside it, and the row's click handling checks
    // for that. The switch keeps its position, so the choice is still there when the description
    // is turned on again.
    _descriptionInBox->setEnabled(current.showProjectDescription);
    // The caption field is made anew each time its row is switched on: it starts from the
    // stored caption, not from what it held before it went.
    if (current.showAssignedUser && !_captionShown) {
        // The caption's signal has been connected since construction, so filling the field has to
        // be silent or it would be stored as typing. The blocker ends with this block, and typing
        // is heard again.
        const QSignalBlocker quiet(_caption);
        _caption->setText(current.assignedUserLabel.value_or(QString()));
    }
    // Updated only after the test above, which needs the previous state. Going from off to on
    // fills the field, on to on leaves the user's text alone, and off again hides it. The flag
    // starts as false, so a caption that is on from the beginning is filled by the constructor's
    // call.
    _captionShown = current.showAssignedUser;
    _captionRow->setVisible(_captionShown);
}

// Works on the settings last shown, hidden and disabled rows included, so their fields go along
// unchanged with every edit made elsewhere in the card.
void PdfSectionSwitchesSection::change(const std::function<void(QuotePdfSettings &)> &edit)
{
    _update(_current.copyWith(edit));
}
