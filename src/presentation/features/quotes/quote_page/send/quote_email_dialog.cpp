/*
 * Runs the dialog that sends a quote by e-mail: recipients, message, what to include and how the
 * attached PDF looks, with a live preview when there is room. The PDF choices live in _choices; a
 * template goes in through applyTemplate and a single switch through changeByHand, and both end in
 * setChoices, which stores them, brings the controls in line through refreshOptions and tells the
 * preview. Sending closes the dialog only once the recipients validate, and sending() gathers the
 * request from the fields. The panels must be built before refreshOptions runs, since it uses
 * their widgets.
 */
#include "presentation/features/quotes/quote_page/send/quote_email_dialog.h"

#include "core/providers/shared_state_providers.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/company/document_starter_sheet.h"
#include "presentation/common/company/document_starter_templates.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pdf/quote_pdf_generator.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/quotes/quote_page/quote_rounded_box.h"
#include "presentation/features/quotes/quote_page/send/quote_pricing_field.h"
#include "presentation/features/quotes/quote_page/send/quote_recipient_fields.h"
#include "presentation/features/quotes/quote_page/send/quote_send_choices.h"
#include "presentation/features/quotes/quote_page/send/quote_send_options.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The default template counts as chosen only while the document starts in its pricing.
std::optional<QString> initialEmailTemplate(const QuoteEmailSetup &setup, const QString &mode)
{
    const std::optional<DocumentTemplate> chosen = defaultDocumentTemplate(setup.templates);
    // Without a default template, or when the quote's starting choices led to another pricing than
    // the template's, no name is returned and so no preset appears chosen at first.
    if (!chosen || mode != chosen->settings.defaultPricingMode)
        return std::nullopt;
    return chosen->name;
}

} // namespace

// Everything but the scope is taken by value: the coroutine can be suspended while the caller's
// own copies change or go away. The scope is only referenced and must outlive the build.
QCoro::Task<QuotePdfBuildResult> buildQuoteEmailPdf(state::Scope &scope, AppLocalizations l10n,
    Quote quote, PdfExportChoices choices, bool refreshSettings)
{
    QuotePdfOptions options;
    options.showQuantities = choices.showQuantities;
    options.showSignature = choices.showSignature;
    options.headerTitleOverride = choices.documentTitle;
    options.settingsOverride = choices.look;
    options.refreshSettings = refreshSettings;
    co_return co_await generateQuotePdf(
        scope, std::move(l10n), choices.pricingMode, std::move(quote), std::move(options));
}

// _choices is computed from _setup, and _selectedTemplate from both. Members are initialised in
// the order the class declares them, so _setup has to be declared first, then _choices.
QuoteEmailDialog::QuoteEmailDialog(state::Scope &scope, QuoteEmailSetup setup, QWidget *parent)
    : ui::Dialog(texts::sendEmail(pageTexts(parent)), parent)
    , _scope(scope)
    , _setup(std::move(setup))
    , _choices(startingExportChoices(_setup.settings, defaultDocumentTemplate(_setup.templates),
          _setup.quote.showPriceDetails))
    , _selectedTemplate(initialEmailTemplate(_setup, _choices.pricingMode))
{
    setObjectName(u"quoteEmailDialog"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Without a parent there is no window to measure, and the dialog takes the narrow form.
    const bool wide = parent && parent->window()->width() >= kQuoteSendWideFrom;
    auto *panels = new QHBoxLayout;
    panels->setSpacing(ui::theme().spacing.lg + ui::theme().spacing.xs);
    // optionsPanel also creates _recipients, which the wide branch and the contacts below
    // dereference, so it has to run first.
    QScrollArea *options = quoteSendScrolling(optionsPanel());
    // In the narrow form the options take the whole width and no preview is built; this is why
    // setChoices and refreshOptions test the preview's pointers before using them.
    panels->addWidget(options, wide ? 0 : 1);
    if (wide) {
        fitQuoteSendOptions(options, *_recipients);
        panels->addWidget(previewPanel(), 1);
    }
    contentLayout()->addLayout(panels, 1);
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"quoteEmailCancel"_s);
    _send = addAction(texts::send(l10n), ActionRole::Primary);
    _send->setObjectName(u"quoteEmailSend"_s);
    _send->setIconName(u"send"_s);
    // Send goes through trySend rather than closing directly, as Cancel does with its result, so
    // that a wrong recipient can keep the dialog open.
    connect(_send, &ui::Button::clicked, this, &QuoteEmailDialog::trySend);
    _recipients->setContacts(_setup.contacts);
    // Comes last because it enables or disables _send, which exists only from here on, and sets
    // the first state of chips, switches and preview.
    refreshOptions();
}

QRect QuoteEmailDialog::surfaceGeometry(const QSize &overlay) const
{
    return quoteSendSurface(overlay);
}

QWidget *QuoteEmailDialog::optionsPanel()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *panel = new QWidget;
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, ui::theme().spacing.sm, 0);
    column->setSpacing(ui::theme().spacing.sm);
    // A quote may have no project, and a project no client; the name line is then left out.
    if (_setup.quote.project && _setup.quote.project->client) {
        auto *name = new QLabel(_setup.quote.project->client->name);
        name->setObjectName(u"quoteEmailClientName"_s);
        name->setFont(ui::theme().font(ui::theme().text.bodyLarge.withWeight(600)));
        column->addWidget(name);
    }
    _recipients = new QuoteRecipientFields(_scope, _setup.quote, this);
    column->addWidget(_recipients);
    _message = quoteMessageField(l10n);
    column->addWidget(_message);
    column->addWidget(quoteSendPrompt(texts::selectSendOptions(l10n)));
    _sendChoices = new QuoteSendChoices(_scope, { .namePrefix = u"quoteEmail"_s }, this);
    // Both choices lead to the same refresh: attaching decides whether the PDF options and the
    // preview show, and either can change whether anything is left to send.
    connect(
        _sendChoices, &QuoteSendChoices::attachPdfChanged, this, &QuoteEmailDialog::refreshOptions);
    connect(_sendChoices, &QuoteSendChoices::includeLinkChanged, this,
        &QuoteEmailDialog::refreshOptions);
    column->addWidget(_sendChoices);
    _pdfOptions = pdfOptions();
    column->addWidget(_pdfOptions);
    column->addStretch(1);
    return panel;
}

QWidget *QuoteEmailDialog::pdfOptions()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    column->addWidget(new ui::Divider);
    column->addWidget(quoteSendHeading(texts::pdfPresets(l10n)));
    auto *presets = new QWidget;
    presets->setObjectName(u"quoteEmailPresets"_s);
    _presets = new QVBoxLayout(presets);
    _presets->setContentsMargins(0, 0, 0, 0);
    column->addWidget(presets);
    // The chips made here are not yet marked; the constructor's closing refreshOptions checks the
    // one of the selected template.
    renderPresets();
    column->addWidget(new ui::Divider);
    // Each switch hands on a change with only its own field set, so copyWith leaves the other
    // choices as they are.
    _quantities = addQuoteSendOption(column,
        { .title = texts::pdfShowQuantities(l10n),
            .subtitle = l10n.pdfShowQuantitiesDescription(),
            .icon = u"numbers"_s },
        _choices.showQuantities, [this](bool on) { changeByHand({ .showQuantities = on }); });
    _quantities->setObjectName(u"quoteEmailQuantities"_s);
    _signature = addQuoteSendOption(column,
        { .title = texts::pdfSignatureLine(l10n),
            .subtitle = texts::pdfSignatureLineDescription(l10n),
            .icon = u"draw"_s },
        _choices.showSignature, [this](bool on) { changeByHand({ .showSignature = on }); });
    _signature->setObjectName(u"quoteEmailSignature"_s);
    _pricing = quotePricingField(
        l10n, defaultPricingModeOf(_setup.settings, defaultDocumentTemplate(_setup.templates)));
    _pricing->setObjectName(u"quoteEmailPricing"_s);
    _pricing->setOnChanged([this](const QVariant &value) {
        // An empty value names no pricing and is ignored, which keeps the last real mode in
        // _choices.
        if (!value.toString().isEmpty())
            changeByHand({ .pricingMode = value.toString() });
    });
    column->addWidget(_pricing);
    return box;
}

QWidget *QuoteEmailDialog::previewPanel()
{
    auto *panel = new QWidget;
    _previewStack = new QStackedLayout(panel);
    _pdfPreview = new LivePdfPreview(
        _scope.read(appClockProvider),
        [self = QPointer(this)]() -> QCoro::Task<std::optional<QByteArray>> {
            // The preview may ask for a document when the dialog is already gone; the guarded
            // pointer then reads null and no document is built.
            if (!self)
                co_return std::nullopt;
            // The quote and choices are copied into the build as it starts, so changes made while
            // it runs do not mix into it. The last argument is false: a preview does not ask for
            // the settings to be read anew.
            const QuotePdfBuildResult built = co_await buildQuoteEmailPdf(
                self->_scope, pageTexts(self), self->_setup.quote, self->_choices, false);
            co_return built.bytes;
        },
        quoteExportFileName(_setup.quote), {}, 400ms);
    _pdfPreview->setObjectName(u"quoteEmailPdfPreview"_s);
    // The order of adding matters: refreshOptions picks page 0 for the preview and page 1 for the
    // notice that no PDF goes along.
    _previewStack->addWidget(_pdfPreview);
    auto *none = new QuoteRoundedBox([] {
        return QuoteRoundedBox::Look { ui::theme().colors.surfaceContainerLow, {} };
    });
    none->setObjectName(u"quoteEmailNoPdf"_s);
    auto *noneText = new QLabel(texts::pdfWillNotBeAttached(pageTexts(parentWidget())));
    noneText->setAlignment(Qt::AlignCenter);
    keepMutedText(noneText);
    (new QVBoxLayout(none))->addWidget(noneText);
    _previewStack->addWidget(none);
    return panel;
}

void QuoteEmailDialog::renderPresets()
{
    deleteLayoutItems(_presets);
    // The old chips went with the layout's items, so their pointers must not stay in the list that
    // refreshOptions walks.
    _chips.clear();
    if (_setup.templates.isEmpty()) {
        _presets->addWidget(starterButton());
        return;
    }
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, 8);
    for (const DocumentTemplate &each : std::as_const(_setup.templates)) {
        auto *chip = new ui::Chip(each.name, ui::Chip::Kind::Choice);
        chip->setObjectName(u"quoteEmailPreset"_s);
        chip->setIconName(documentPresetIcon(each.settings.presetGroup));
        // The template is captured by value: the loop variable refers into _setup.templates, a
        // list that starterButton can replace.
        connect(chip, &ui::Chip::clicked, this, [this, each] { applyTemplate(each); });
        flow->addWidget(chip);
        _chips.append(chip);
    }
    _presets->addWidget(chips);
}

// A company without templates of its own picks one of the ready-made ones; it stands alone.
QWidget *QuoteEmailDialog::starterButton()
{
    auto *button
        = new ui::Button(texts::selectTemplate(pageTexts(this)), ui::Button::Variant::Outlined);
    button->setObjectName(u"quoteEmailSelectTemplate"_s);
    button->setIconName(u"auto_awesome"_s);
    connect(button, &ui::Button::clicked, this, [this] {
        // The dialog may be destroyed while the sheet is open, so this is tested before a member
        // is touched. A sheet closed without a pick changes nothing.
        const QPointer<QuoteEmailDialog> self(this);
        const std::optional<DocumentTemplate> picked
            = showDocumentStarterSheet(this, DocumentTemplateType::Quote, _setup.settings);
        if (!self || !picked)
            return;
        _setup.templates = { *picked };
        // The chip has to exist before applyTemplate runs, because that is where the picked
        // template's chip gets checked.
        renderPresets();
        applyTemplate(*picked);
    });
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(button);
    line->addStretch();
    return row;
}

void QuoteEmailDialog::applyTemplate(const DocumentTemplate &documentTemplate)
{
    // Set before setChoices, whose refreshOptions marks the chip bearing this name.
    _selectedTemplate = documentTemplate.name;
    setChoices(_choices.withTemplate(documentTemplate));
}

void QuoteEmailDialog::changeByHand(const PdfExportChoices::Changes &changes)
{
    const PdfExportChoices next = _choices.copyWith(changes);
    // A change to the value already held is no change, so the chosen template stays marked. This
    // also stops a control that reports back a value refreshOptions has just given it.
    if (next == _choices)
        return;
    // The template's title stays: only its look was changed.
    _selectedTemplate.reset();
    setChoices(next);
}

void QuoteEmailDialog::setChoices(const PdfExportChoices &choices)
{
    // Compared before _choices is overwritten; afterwards the two would be equal every time.
    const bool changed = choices != _choices;
    _choices = choices;
    // Runs even when the choices are equal: picking a template that matches the current choices
    // must still mark its chip. The preview, in contrast, is told only about a real difference.
    refreshOptions();
    if (changed && _pdfPreview)
        _pdfPreview->inputsChanged();
}

void QuoteEmailDialog::refreshOptions()
{
    const bool attach = _sendChoices->attachesPdf();
    _pdfOptions->setVisible(attach);
    if (_previewStack)
        _previewStack->setCurrentIndex(attach ? 0 : 1);
    // With neither the PDF nor any other option chosen there is nothing to send, and the button is
    // disabled.
    _send->setEnabled(_sendChoices->anyChosen());
    for (ui::Chip *chip : std::as_const(_chips))
        chip->setChecked(_selectedTemplate && chip->text() == *_selectedTemplate);
    // Signals stay blocked until the end of the function, so that showing a template's values in
    // the switches is not taken for a change by hand, which would clear the selected template.
    const QSignalBlocker quiet(_quantities);
    _quantities->setCheckState(_choices.showQuantities ? Qt::Checked : Qt::Unchecked);
    const QSignalBlocker quietSignature(_signature);
    _signature->setCheckState(_choices.showSignature ? Qt::Checked : Qt::Unchecked);
    _pricing->setValue(_choices.pricingMode);
}

// When validation fails, the dialog stays open with its entries; otherwise it closes with Send as
// its result, which tells this end apart from Cancel's Rejected.
void QuoteEmailDialog::trySend()
{
    if (_recipients->validate())
        done(Send);
}

bool QuoteEmailDialog::attachesPdf() const
{
    return _sendChoices->attachesPdf();
}

// Reads the recipients and the message from the widgets at the time of the call, so the dialog
// must still exist then.
QuoteSending QuoteEmailDialog::sending() const
{
    return _sendChoices->sending(*_recipients, _message->text());
}
