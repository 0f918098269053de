#include "presentation/features/crm/screens/quotes/quote_form_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/app_currency.h"
#include "core/utils/currency_formatter.h"
#include "core/utils/date_format_context.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_list_and_editor.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/icon_view.h"
#include "presentation/common/widgets/price_row.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/common/widgets/theme_text.h"
#include "presentation/features/crm/providers/quotes_notifier.h"
#include "presentation/features/crm/quote_form/quote_areas.h"
#include "presentation/features/crm/quote_form/quote_editor_loading.h"
#include "presentation/features/crm/quote_form/quote_editor_saving.h"
#include "presentation/features/crm/widgets/quote_form/catalog_quote_hint.h"
#include "presentation/features/crm/widgets/quote_form/installment_edit_dialog.h"
#include "presentation/features/crm/widgets/quote_form/quote_area_chips.h"
#include "presentation/features/crm/widgets/quote_form/quote_line_row.h"
#include "presentation/features/crm/widgets/quote_form/quote_optional_items_card.h"
#include "presentation/features/crm/widgets/quote_form/quote_tax_breakdown.h"
#include "presentation/features/crm/widgets/quote_form/quote_total_box.h"
#include "presentation/features/crm/widgets/quote_form/quote_totals_bar.h"

#include "router/router.h"
#include "ui/button.h"
#include "ui/card.h"
#include "ui/checkbox.h"
#include "ui/date_picker.h"
#include "ui/dropdown.h"
#include "ui/icon_button.h"
#include "ui/switch.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFormWidth = 1100;

std::optional<UserSettings> heldSettings(state::Scope &scope)
{
    return scope.read(userSettingsProvider).valueOrNull();
}

ui::Card *card(QWidget *content)
{
    auto *frame = new ui::Card(ui::Card::Variant::Outlined);
    frame->contentLayout()->addWidget(content);
    return frame;
}

QLabel *amountLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QColor discountGreen()
{
    return QColor(ui::theme().isDark() ? fixedcolors::kGreen300 : fixedcolors::kGreen700);
}

// A card's title after its icon, drawn in a small box of the icon's tint.
QWidget *quoteCardHeading(const QString &icon, const QColor &color, const QString &title)
{
    auto *heading = new QWidget;
    auto *row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new GlassAlert(
        new IconView(icon, 20, color), color, std::nullopt, QMargins(6, 6, 6, 6), 8));
    auto *label = new QLabel(title);
    label->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    row->addWidget(label, 1);
    return heading;
}

// The strip across the top of the totals card.
QWidget *totalsHeaderStrip(const AppLocalizations &l10n)
{
    auto *strip = new QFrame;
    strip->setObjectName(u"quoteFormTotalsHeader"_s);
    QColor fill = ui::theme().colors.surfaceContainerHighest;
    fill.setAlphaF(0.5);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, fill);
    strip->setPalette(palette);
    strip->setAutoFillBackground(true);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    row->addWidget(new IconView(u"calculate"_s, 20, ui::theme().colors.primary));
    auto *title = new QLabel(texts::total(l10n) + u" & "_s + texts::tax(l10n));
    title->setObjectName(u"quoteFormTotalsTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    row->addWidget(title, 1);
    return strip;
}

// Told while the company taxes line by line, in place of the quote's own tax rate.
QWidget *perItemTaxNotice(const AppLocalizations &l10n)
{
    const QColor tint(fixedcolors::kOrange500);
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new IconView(u"info"_s, 20, GlassAlert::foreground(tint)));
    auto *text = new QLabel(texts::perItemTax(l10n));
    text->setFont(ui::theme().font(ui::theme().text.bodySmall));
    row->addWidget(text, 1);
    auto *notice = new GlassAlert(content, tint);
    notice->setObjectName(u"quoteFormPerItemTax"_s);
    return notice;
}

} // namespace

QuoteFormScreen::QuoteFormScreen(state::Scope &scope, std::optional<QString> projectId,
    std::optional<Quote> quote, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _quote(std::move(quote))
{
    setObjectName(u"quoteFormScreen"_s);
    const std::optional<UserSettings> settings = heldSettings(scope);
    const bool metric = settings && settings->measurementUnit == u"metric"_s;
    _state = quoteEditorStateFor(
        _quote, projectId, settings ? std::optional(settings->currency) : std::nullopt, metric);
    buildPage();
    QPointer self(this);
    if (_state.projectId)
        runForOwner(this, [self, id = *_state.projectId] {
            return self ? self->loadProjectBillTo(id) : QCoro::Task<> {};
        });
    if (!_quote && _state.projectId)
        runForOwner(this, [self, id = *_state.projectId] {
            return self ? self->loadProjectDefaults(id) : QCoro::Task<> {};
        });
    runForOwner(this, [self] { return self ? self->loadCompanyTaxes() : QCoro::Task<> {}; });
}

void QuoteFormScreen::buildPage()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    content->setMaximumWidth(kFormWidth);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(ui::theme().spacing.lg);
    column->addWidget(card(buildPartiesCard()));
    column->addWidget(card(buildLinesCard()));
    column->addWidget(card(buildOptionalItemsCard()));
    column->addWidget(card(buildDiscountCard()));
    column->addWidget(card(buildTotalsCard()));
    column->addWidget(card(buildTermsCard()));
    column->addStretch();

    auto *centred = new QWidget;
    auto *row = new QHBoxLayout(centred);
    row->addStretch();
    row->addWidget(content, 1);
    row->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"quoteFormScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(centred);

    auto *bar = new SaveButtonBar(
        [this] { runForOwner(this, [this] { return submit(); }); }, false, texts::save(l10n));
    bar->setObjectName(u"quoteFormSaveBar"_s);
    _save = bar->button();
    _save->setObjectName(u"quoteFormSave"_s);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    _totalsBar = new QuoteTotalsBar(texts::total(l10n), bar);
    layout->addWidget(_totalsBar);
    rebuildLines();
    refreshTotals();
}

QWidget *QuoteFormScreen::buildPartiesCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    ProjectSelectorField::Args projectArgs;
    projectArgs.projectId = _state.projectId;
    projectArgs.onChanged = [this](const std::optional<Project> &project) {
        onProjectChanged(project ? std::optional(project->id) : std::nullopt);
    };
    _project = new ProjectSelectorField(_scope, l10n, projectArgs);
    _project->setObjectName(u"quoteFormProject"_s);
    ClientSelectorField::Args clientArgs;
    clientArgs.clientId = _state.clientId;
    clientArgs.clientName = _state.clientName;
    clientArgs.onChanged = [this](const std::optional<Client> &client) {
        _state.clientId = client ? std::optional(client->id) : std::nullopt;
        _state.clientName = client ? std::optional(client->name) : std::nullopt;
        _dirty = true;
        _clientError->hide();
    };
    _client = new ClientSelectorField(_scope, l10n, clientArgs);
    _client->setObjectName(u"quoteFormClient"_s);
    _clientError = new QLabel(texts::pleaseSelectClient(l10n));
    _clientError->setObjectName(u"quoteFormClientError"_s);
    _clientError->hide();
    _name = AppFormField::name(
        texts::quoteName(l10n), [] { return QString(); }, [](const QString &) { return QString(); },
        {});
    _name->setObjectName(u"quoteFormName"_s);
    _name->setText(_state.nameText);
    connect(_name, &ui::TextField::textChanged, this, [this](const QString &text) {
        _state.nameText = text;
        _dirty = true;
    });
    layout->addWidget(_project);
    layout->addWidget(_client);
    layout->addWidget(_clientError);
    layout->addWidget(_name);
    return box;
}

QWidget *QuoteFormScreen::buildLinesCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(texts::lineItems(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium));
    auto *heading = new QHBoxLayout;
    heading->addWidget(title, 1);
    if (_quote) {
        auto *exportPdf = new ui::Button(texts::exportPdf(l10n), ui::Button::Variant::Outlined);
        exportPdf->setObjectName(u"quoteFormExportPdf"_s);
        exportPdf->setIconName(u"picture_as_pdf"_s);
        connect(exportPdf, &ui::Button::clicked, this, [this] {
            runForOwner(this, [this] { return exportQuotePdf(this, _scope, _quote->id); });
        });
        heading->addWidget(exportPdf);
    }
    layout->addLayout(heading);
    if (!_quote && !_state.drawingDriven)
        layout->addWidget(new CatalogQuoteHint([this] { return _state.projectId; }, box));
    _areaChips = new QuoteAreaChips([this]() -> QuoteEditorState & { return _state; },
        [this] {
            _dirty = true;
            rebuildLines();
        });
    layout->addWidget(_areaChips);
    layout->addSpacing(12);
    _linesLayout = new QVBoxLayout;
    _linesLayout->setSpacing(ui::theme().spacing.lg);
    layout->addLayout(_linesLayout);
    auto *add = new ui::Button(texts::addItem(l10n), ui::Button::Variant::Text);
    add->setObjectName(u"quoteFormAddLine"_s);
    add->setIconName(u"add"_s);
    connect(add, &ui::Button::clicked, this, [this] {
        _state.addLineItem();
        rebuildLines();
        lineChanged();
    });
    layout->addWidget(add, 0, Qt::AlignLeft);
    return box;
}

QWidget *QuoteFormScreen::buildOptionalItemsCard()
{
    QuoteOptionalItemsCard::Args args;
    args.items = [this]() -> QList<OptionalItemDraft> & { return _state.optionalItems; };
    args.onAdd = [this] {
        _state.optionalItems.append(OptionalItemDraft::make());
        _dirty = true;
        _optionalItems->refresh();
    };
    args.onRemove = [this](int index) {
        _state.optionalItems.removeAt(index);
        _dirty = true;
        _optionalItems->refresh();
    };
    args.onChanged = [this] { _dirty = true; };
    args.currencySymbol = AppCurrency::fromCode(_state.currency).symbol();
    _optionalItems = new QuoteOptionalItemsCard(std::move(args), this);
    return _optionalItems;
}

QWidget *QuoteFormScreen::buildTermsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    auto *form = new QFormLayout(box);
    auto *deposit = new ui::Checkbox(texts::depositRequired(l10n));
    deposit->setObjectName(u"quoteFormDepositRequired"_s);
    deposit->setChecked(_state.depositRequired);
    _depositPercentage = new ui::TextField(texts::depositPercentage(l10n));
    _depositPercentage->setObjectName(u"quoteFormDepositPercentage"_s);
    _depositPercentage->setText(_state.depositPercentageText);
    _depositPercentage->setVisible(_state.depositRequired);
    connect(deposit, &ui::Checkbox::toggled, this, [this](bool checked) {
        _state.depositRequired = checked;
        _depositPercentage->setVisible(checked);
        lineChanged();
        termsChanged();
    });
    connect(_depositPercentage, &ui::TextField::textChanged, this, [this](const QString &text) {
        _state.depositPercentageText = text;
        lineChanged();
        termsChanged();
    });
    auto *terms = new ui::Dropdown(texts::paymentTerms(l10n));
    terms->setObjectName(u"quoteFormPaymentTerms"_s);
    const QStringList modes { u"custom"_s, u"cash"_s, u"installments"_s };
    terms->addItem(texts::customPayment(l10n), modes.at(0));
    terms->addItem(texts::cash(l10n), modes.at(1));
    terms->addItem(texts::installments(l10n), modes.at(2));
    terms->setCurrentIndex(int(std::max<qsizetype>(modes.indexOf(_state.paymentTerms), 0)));
    _installments = new ui::TextField(texts::numberOfInstallments(l10n));
    _installments->setObjectName(u"quoteFormInstallments"_s);
    _installments->setText(_state.installmentsText);
    _installments->setVisible(_state.paymentTerms == u"installments"_s);
    _frequency = new ui::Dropdown(texts::frequency(l10n));
    _frequency->setObjectName(u"quoteFormInstallmentFrequency"_s);
    const QStringList frequencies { u"weekly"_s, u"biweekly"_s, u"monthly"_s };
    _frequency->addItem(texts::weekly(l10n), frequencies.at(0));
    _frequency->addItem(texts::biweekly(l10n), frequencies.at(1));
    _frequency->addItem(texts::monthly(l10n), frequencies.at(2));
    _frequency->setCurrentIndex(
        int(std::max<qsizetype>(frequencies.indexOf(_state.installmentFrequency), 0)));
    _startDate = new ui::Button({}, ui::Button::Variant::Outlined);
    _startDate->setObjectName(u"quoteFormInstallmentStart"_s);
    _startDate->setIconName(u"calendar_today"_s);
    connect(_startDate, &ui::Button::clicked, this, &QuoteFormScreen::pickFirstInstallmentDate);
    _installmentList = new QWidget;
    _installmentList->setObjectName(u"quoteFormInstallmentList"_s);
    _installmentRows = new QVBoxLayout(_installmentList);
    _installmentRows->setContentsMargins(0, 0, 0, 0);
    connect(terms, &ui::Dropdown::currentIndexChanged, this, [this, terms](int) {
        _state.paymentTerms = terms->currentValue().toString();
        _dirty = true;
        termsChanged();
    });
    connect(_installments, &ui::TextField::textChanged, this, [this](const QString &text) {
        _state.installmentsText = text;
        _dirty = true;
        termsChanged();
    });
    connect(_frequency, &ui::Dropdown::currentIndexChanged, this, [this](int) {
        _state.installmentFrequency = _frequency->currentValue().toString();
        termsChanged();
    });
    auto *notes = new QPlainTextEdit(_state.notesText);
    notes->setObjectName(u"quoteFormNotes"_s);
    notes->setPlaceholderText(texts::notes(l10n));
    connect(notes, &QPlainTextEdit::textChanged, this, [this, notes] {
        _state.notesText = notes->toPlainText();
        _dirty = true;
    });
    form->addRow(deposit);
    form->addRow(_depositPercentage);
    form->addRow(terms);
    form->addRow(_installments);
    form->addRow(_frequency);
    form->addRow(_startDate);
    form->addRow(_installmentList);
    form->addRow(buildInvoiceSchedule());
    form->addRow(notes);
    termsChanged();
    return box;
}

QWidget *QuoteFormScreen::buildDiscountCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        quoteCardHeading(u"discount"_s, discountGreen(), texts::generalDiscount(l10n)));
    column->addSpacing(16);
    auto *fields = new QHBoxLayout;
    fields->setSpacing(ui::theme().spacing.md);
    fields->addWidget(buildDiscountTypeField(), 1, Qt::AlignTop);
    _discountValue = buildDiscountValueField();
    fields->addWidget(_discountValue, 1, Qt::AlignTop);
    column->addLayout(fields);
    column->addWidget(buildDiscountBox());
    refreshDiscountValueField();
    return box;
}

QWidget *QuoteFormScreen::buildDiscountTypeField()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *field = new ui::Dropdown(texts::discountType(l10n));
    field->setObjectName(u"quoteFormDiscountType"_s);
    field->setHelperText(texts::quoteDiscountHelper(l10n));
    const QStringList kinds { u"none"_s, u"percentage"_s, u"fixed"_s };
    field->addItem(texts::noDiscount(l10n), kinds.at(0));
    field->addItem(texts::percentage(l10n), kinds.at(1));
    field->addItem(texts::fixedAmount(l10n), kinds.at(2));
    field->setCurrentIndex(int(std::max<qsizetype>(kinds.indexOf(_state.discountType), 0)));
    connect(field, &ui::Dropdown::currentIndexChanged, this, [this, field](int) {
        const QString kind = field->currentValue().toString();
        _state.discountType = kind.isEmpty() ? u"none"_s : kind;
        refreshDiscountValueField();
        lineChanged();
    });
    return field;
}

ui::TextField *QuoteFormScreen::buildDiscountValueField()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *field = new ui::TextField(texts::discountValue(l10n));
    field->setObjectName(u"quoteFormDiscount"_s);
    field->setText(_state.discountValueText);
    InputFormatterBinding::bind(
        field->lineEdit(), { std::make_shared<NumericInputFormatter>(2, 0.0) });
    connect(field, &ui::TextField::textChanged, this, [this](const QString &text) {
        _state.discountValueText = text;
        lineChanged();
    });
    return field;
}

// The discount the whole quote gets, in green; shown while there is one.
QWidget *QuoteFormScreen::buildDiscountBox()
{
    const AppLocalizations l10n = pageTexts(this);
    const QColor green = discountGreen();
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(texts::discount(l10n));
    label->setFont(ui::theme().font(ui::theme().text.bodyMedium));
    setTextColor(label, green);
    row->addWidget(label, 1);
    _discountBoxAmount = new QLabel;
    _discountBoxAmount->setObjectName(u"quoteFormDiscountBoxAmount"_s);
    _discountBoxAmount->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(700)));
    setTextColor(_discountBoxAmount, green);
    row->addWidget(_discountBoxAmount);
    auto *discountBox = new GlassAlert(content, green, std::nullopt, QMargins(12, 12, 12, 12), 8);
    _discountBox = new QWidget;
    _discountBox->setObjectName(u"quoteFormDiscountBox"_s);
    auto *spaced = new QVBoxLayout(_discountBox);
    spaced->setContentsMargins(0, 12, 0, 0);
    spaced->addWidget(discountBox);
    return _discountBox;
}

// The value field shows only with a discount type, its text kept while hidden, marked with the
// currency for an amount and with "%" for a percentage.
void QuoteFormScreen::refreshDiscountValueField()
{
    const QString &kind = _state.discountType;
    _discountValue->setVisible(kind != u"none"_s);
    _discountValue->setPrefixText(
        kind == u"fixed"_s ? AppCurrency::fromCode(_state.currency).symbol() + u' ' : QString());
    _discountValue->setSuffixText(kind == u"percentage"_s ? u"%"_s : QString());
}

// Shown while the quote has installation lines, or had them taken out by the switch.
QWidget *QuoteFormScreen::buildInstallationRow()
{
    const AppLocalizations l10n = pageTexts(this);
    _installationRow = new QWidget;
    _installationRow->setObjectName(u"quoteFormInstallationRow"_s);
    auto *row = new QHBoxLayout(_installationRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto *words = new QVBoxLayout;
    words->setSpacing(2);
    auto *title = new QLabel(texts::includeInstallation(l10n));
    auto *subtitle = new QLabel(texts::includeInstallationDescription(l10n));
    subtitle->setWordWrap(true);
    subtitle->setFont(ui::theme().font(ui::theme().text.bodySmall));
    setTextColor(subtitle, ui::theme().colors.onSurfaceVariant);
    words->addWidget(title);
    words->addWidget(subtitle);
    row->addLayout(words, 1);
    _includeInstallation = new ui::Switch;
    _includeInstallation->setObjectName(u"quoteFormIncludeInstallation"_s);
    _includeInstallation->setChecked(_state.includeInstallation());
    connect(_includeInstallation, &ui::Switch::toggled, this, [this](bool checked) {
        _state.setIncludeInstallation(checked);
        rebuildLines();
        lineChanged();
    });
    row->addWidget(_includeInstallation, 0, Qt::AlignVCenter);
    return _installationRow;
}

QWidget *QuoteFormScreen::buildTotalsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(totalsHeaderStrip(l10n));
    column->addWidget(buildTaxRateField());
    _perItemTax = perItemTaxNotice(l10n);
    column->addWidget(_perItemTax);
    auto *form = new QFormLayout;
    _totalsForm = form;
    column->addLayout(form);
    _subtotal = amountLabel(u"quoteFormSubtotal"_s);
    _discount = new PriceRow({ .label = texts::discount(l10n),
        .valueColor = discountGreen(),
        .labelColor = discountGreen(),
        .icon = u"discount"_s });
    _discount->setObjectName(u"quoteFormDiscountRow"_s);
    _tax = amountLabel(u"quoteFormTax"_s);
    _total = new QuoteTotalBox(texts::total(l10n), u"quoteFormTotal"_s);
    _deposit = amountLabel(u"quoteFormDeposit"_s);
    _balance = amountLabel(u"quoteFormBalance"_s);
    form->addRow(texts::subtotal(l10n), _subtotal);
    form->addRow(_discount);
    form->addRow(buildInstallationRow());
    form->addRow(texts::tax(l10n), _tax);
    _taxBreakdown = new QuoteTaxBreakdown(l10n, [this](TaxCategory category, bool taxed) {
        _state.setCategoryTaxable(category, taxed);
        lineChanged();
    });
    form->addRow(_taxBreakdown);
    form->addItem(new QSpacerItem(0, 12));
    form->addRow(_total);
    form->addRow(texts::depositAmount(l10n), _deposit);
    form->addRow(texts::balanceDue(l10n), _balance);
    return box;
}

QWidget *QuoteFormScreen::buildTaxRateField()
{
    const AppLocalizations l10n = pageTexts(this);
    _taxRate = new ui::TextField(texts::taxRate(l10n) + u" (%)"_s);
    _taxRate->setObjectName(u"quoteFormTaxRate"_s);
    _taxRate->setHelperText(texts::quoteTaxRateHelper(l10n));
    _taxRate->setPrefixIcon(u"percent"_s);
    _taxRate->setText(_state.legacyTaxRateText);
    InputFormatterBinding::bind(
        _taxRate->lineEdit(), { std::make_shared<NumericInputFormatter>(2, 0.0, 100.0) });
    connect(_taxRate, &ui::TextField::textChanged, this, [this](const QString &text) {
        _state.legacyTaxRateText = text;
        _dirty = true;
        refreshTotals();
    });
    return _taxRate;
}

void QuoteFormScreen::rebuildLines()
{
    const AppLocalizations l10n = pageTexts(this);
    // A row may be the one whose signal led here: it goes once that has returned.
    for (QuoteLineRow *row : std::as_const(_rows)) {
        row->setParent(nullptr);
        row->deleteLater();
    }
    _rows.clear();
    _areaChips->refresh();
    const QStringList areas = quoteAreas(_state);
    for (qsizetype i = 0; i < _state.lineItems.size(); ++i) {
        QuoteLineRow::Args args;
        args.line = [this, i]() -> QuoteEditorLine & { return _state.lineItems[i]; };
        args.currency = _state.currency;
        args.metric = _state.useMetric;
        args.removable = _state.lineItems.size() > 1;
        args.onChanged = [this] { lineChanged(); };
        args.onRemove = [this, i] {
            _state.removeLineItem(i);
            rebuildLines();
            lineChanged();
        };
        args.onTaxCategoryChanged = [this, i](int category) {
            _state.changeTaxCategory(i, TaxCategory(category));
            _rows.at(i)->refreshTax();
            lineChanged();
        };
        args.areas = areas;
        args.onAreaChosen = [this, i](const std::optional<QString> &area) {
            _state.lineItems[i].areaName = area;
            _dirty = true;
            rebuildLines();
        };
        auto *row = new QuoteLineRow(l10n, int(i), std::move(args));
        _rows.append(row);
        _linesLayout->addWidget(row);
    }
    _totalsForm->setRowVisible(_installationRow, _state.quoteHasInstallation());
    const QSignalBlocker quiet(_includeInstallation);
    _includeInstallation->setChecked(_state.includeInstallation());
}

void QuoteFormScreen::lineChanged()
{
    _dirty = true;
    _state.fillMissingTaxRates();
    for (QuoteLineRow *row : std::as_const(_rows))
        row->refreshTax();
    refreshTotals();
}

void QuoteFormScreen::refreshTotals()
{
    const std::optional<UserSettings> settings = heldSettings(_scope);
    const LocaleCode locale = LocaleCode::parse(settings ? settings->locale : u"en-US"_s);
    const bool showMoney = _scope.read(financialVisibilityProvider);
    const auto money = [this, &locale, showMoney](double amount) {
        return showMoney ? CurrencyFormatter::formatWithCode(_state.currency, locale, amount)
                         : u"***"_s;
    };
    const QuoteEditorTotals totals = _state.totals();
    _subtotal->setText(money(totals.subtotal));
    const QString discount = (showMoney ? u"-"_s : QString()) + money(totals.generalDiscount);
    _discount->setValue(discount);
    _discountBoxAmount->setText(discount);
    // The discount's row and box show only while there is a general discount; the quote's own
    // tax rate only while the company does not tax line by line, the notice only while it does.
    _totalsForm->setRowVisible(_discount, totals.generalDiscount > 0);
    _discountBox->setVisible(totals.generalDiscount > 0);
    _taxRate->setVisible(!_state.taxesEnabled());
    _perItemTax->setVisible(_state.taxesEnabled());
    _tax->setText(money(totals.tax));
    _taxBreakdown->refresh(_state, money);
    const AppLocalizations l10n = pageTexts(this);
    _totalsBar->setFigures(texts::subtotal(l10n) + u' ' + money(totals.subtotalAfterAllDiscounts)
            + u"   ·   "_s + texts::tax(l10n) + u' ' + money(totals.tax),
        money(totals.total));
    _total->setAmount(money(totals.total));
    _deposit->setText(money(totals.deposit));
    _balance->setText(money(totals.balance));
    refreshInvoiceSchedule();
}

QWidget *QuoteFormScreen::buildInvoiceSchedule()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    const auto choices = [](ui::Dropdown *dropdown, const QList<std::pair<QString, QString>> &items,
                             const std::optional<QString> &current) {
        for (const auto &[label, value] : items)
            dropdown->addItem(label, value);
        for (int i = 0; i < int(items.size()); ++i) {
            if (items.at(i).second == current.value_or(QString()))
                dropdown->setCurrentIndex(i);
        }
    };
    auto *allocation = new ui::Dropdown(texts::taxAllocationLabel(l10n));
    allocation->setObjectName(u"quoteFormTaxAllocation"_s);
    choices(allocation,
        { { texts::useCompanyDefault(l10n), QString() },
            { texts::taxAllocationProportional(l10n), u"proportional"_s },
            { texts::taxAllocationLastInvoice(l10n), u"last_invoice"_s } },
        _state.taxAllocationStrategy);
    auto *format = new ui::Dropdown(texts::invoiceDisplayModeLabel(l10n));
    format->setObjectName(u"quoteFormInvoiceFormat"_s);
    choices(format,
        { { texts::useCompanyDefault(l10n), QString() },
            { texts::invoiceDisplayModeSimple(l10n), u"simple"_s },
            { texts::invoiceDisplayModeGrossWithCredit(l10n), u"gross_with_credit"_s } },
        _state.invoiceDisplayMode);
    _invoicePreview = new QFrame;
    _invoicePreview->setObjectName(u"quoteFormInvoicePreview"_s);
    const ui::Theme &theme = ui::theme();
    _invoicePreview->setStyleSheet(
        u"#quoteFormInvoicePreview { background: %1; border: 1px solid %2; border-radius: 8px; }"_s
            .arg(ui::withAlpha(theme.colors.primaryContainer, 0.15).name(QColor::HexArgb),
                ui::withAlpha(theme.colors.primary, 0.3).name(QColor::HexArgb)));
    _invoicePreviewRows = new QVBoxLayout(_invoicePreview);
    _invoicePreviewRows->setContentsMargins(12, 12, 12, 12);
    const auto textOf = [](ui::Dropdown *dropdown) {
        const QString value = dropdown->currentValue().toString();
        return value.isEmpty() ? std::nullopt : std::optional(value);
    };
    const auto show = [this, format] {
        const bool last = _state.taxAllocationStrategy == u"last_invoice"_s;
        format->setVisible(last);
        _invoicePreview->setVisible(last);
        refreshInvoiceSchedule();
    };
    connect(allocation, &ui::Dropdown::currentIndexChanged, this,
        [this, allocation, textOf, show](int) {
            _state.taxAllocationStrategy = textOf(allocation);
            _dirty = true;
            show();
        });
    connect(format, &ui::Dropdown::currentIndexChanged, this, [this, format, textOf](int) {
        _state.invoiceDisplayMode = textOf(format);
        _dirty = true;
    });
    column->addWidget(allocation);
    column->addWidget(format);
    column->addWidget(_invoicePreview);
    show();
    return box;
}

void QuoteFormScreen::refreshInvoiceSchedule()
{
    if (!_invoicePreview || _state.taxAllocationStrategy != u"last_invoice"_s)
        return;
    const AppLocalizations l10n = pageTexts(this);
    while (QLayoutItem *item = _invoicePreviewRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::optional<UserSettings> settings = heldSettings(_scope);
    const LocaleCode locale = LocaleCode::parse(settings ? settings->locale : u"en-US"_s);
    const bool showMoney = _scope.read(financialVisibilityProvider);
    const auto money = [&](double amount) {
        return showMoney ? CurrencyFormatter::formatWithCode(_state.currency, locale, amount)
                         : u"***"_s;
    };
    auto *title = new QLabel(texts::multiInvoicePreviewTitle(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    _invoicePreviewRows->addWidget(title);
    const QString taxLabel = texts::multiInvoicePreviewTaxLabel(l10n).toLower();
    double sum = 0;
    const QuoteEditorTotals totals = _state.totals();
    const QList<InvoiceScheduleEntry> entries
        = multiInvoiceSchedule(totals.subtotalAfterAllDiscounts, totals.tax,
            _state.installmentsText, _state.depositRequired, _state.depositPercentageText);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const InvoiceScheduleEntry &entry = entries.at(i);
        QString label = texts::final_(l10n);
        if (entry.type == u"deposit"_s)
            label = texts::invoiceTypeDeposit(l10n);
        else if (entry.type == u"progress"_s)
            label = texts::installment(l10n) + u" "_s + QString::number(entry.number.value_or(0));
        const QString detail = entry.tax > 0
            ? money(entry.amount) + u" + "_s + money(entry.tax) + u" "_s + taxLabel
            : money(entry.amount) + u" ("_s + taxLabel + u": "_s + money(0) + u")"_s;
        auto *row = new QLabel(u"%1. %2 — %3"_s.arg(QString::number(i + 1), label, detail));
        row->setObjectName(u"quoteFormInvoiceEntry"_s);
        auto *line = new QWidget;
        auto *layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->addWidget(row, 1);
        auto *amount = new QLabel(money(entry.amount + entry.tax));
        QFont bold = amount->font();
        bold.setBold(true);
        amount->setFont(bold);
        layout->addWidget(amount);
        _invoicePreviewRows->addWidget(line);
        sum += entry.amount + entry.tax;
    }
    auto *total = new QLabel(texts::total(l10n) + u": "_s + money(sum));
    total->setObjectName(u"quoteFormInvoiceTotal"_s);
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    total->setAlignment(Qt::AlignRight);
    _invoicePreviewRows->addWidget(total);
    auto *hint = new QLabel(texts::multiInvoicePreviewHint(l10n));
    hint->setWordWrap(true);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    _invoicePreviewRows->addWidget(hint);
}

void QuoteFormScreen::termsChanged()
{
    refreshInvoiceSchedule();
    const bool installments = _state.paymentTerms == u"installments"_s;
    _installments->setVisible(installments);
    _frequency->setVisible(installments);
    _startDate->setVisible(installments);
    _installmentList->setVisible(installments);
    if (!installments)
        return;
    _state.recalculateInstallments();
    refreshInstallments();
}

void QuoteFormScreen::refreshInstallments()
{
    const AppLocalizations l10n = pageTexts(this);
    while (QLayoutItem *item = _installmentRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::optional<UserSettings> settings = heldSettings(_scope);
    const LocaleCode locale = LocaleCode::parse(settings ? settings->locale : u"en-US"_s);
    const DateFormatContext dates = DateFormatContext::fromLocale(locale);
    _startDate->setText(
        texts::startDate(l10n) + u": "_s + dates.formatDate(_state.firstInstallmentDate));
    const QList<InstallmentPreview> &installments = _state.installmentPreviews;
    if (installments.isEmpty())
        return;
    const bool showMoney = _scope.read(financialVisibilityProvider);
    if (_state.depositRequired) {
        const int count = int(installments.size());
        auto *notice = new QLabel(texts::depositPlusInstallmentsInfo(l10n, count, count + 1));
        notice->setObjectName(u"quoteFormDepositInstallmentsNotice"_s);
        notice->setWordWrap(true);
        _installmentRows->addWidget(notice);
    }
    auto *title = new QLabel(texts::installmentSchedule(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    _installmentRows->addWidget(title);
    for (const InstallmentPreview &installment : installments) {
        auto *row = new QWidget;
        row->setObjectName(u"quoteFormInstallment"_s + QString::number(installment.number));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new QLabel(u"#"_s + QString::number(installment.number)));
        line->addWidget(new QLabel(dates.formatDate(installment.dueDate)), 1);
        auto *amount = new QLabel(showMoney
                ? CurrencyFormatter::formatWithCode(_state.currency, locale, installment.amount)
                : u"***"_s);
        amount->setObjectName(u"quoteFormInstallmentAmount"_s);
        line->addWidget(amount);
        auto *edit = new ui::IconButton(u"edit"_s);
        edit->setObjectName(u"quoteFormInstallmentEdit"_s);
        edit->setToolTip(texts::tapToEditInstallment(l10n));
        connect(edit, &ui::IconButton::clicked, this,
            [this, number = installment.number] { editInstallment(number); });
        line->addWidget(edit);
        _installmentRows->addWidget(row);
    }
}

void QuoteFormScreen::pickFirstInstallmentDate()
{
    const AppLocalizations l10n = pageTexts(this);
    const QDate today = QDate::currentDate();
    auto *picker
        = new ui::DatePicker({ texts::startDate(l10n), texts::confirm(l10n), texts::cancel(l10n) },
            _state.firstInstallmentDate.date(), this);
    picker->setRange(today, today.addDays(365));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::finished, this, [this, picker](int result) {
        if (result != QDialog::Accepted)
            return;
        _state.firstInstallmentDate
            = QDateTime(picker->selectedDate(), _state.firstInstallmentDate.time());
        termsChanged();
    });
    picker->open();
}

void QuoteFormScreen::editInstallment(int number)
{
    const auto found
        = std::find_if(_state.installmentPreviews.cbegin(), _state.installmentPreviews.cend(),
            [number](const InstallmentPreview &each) { return each.number == number; });
    if (found == _state.installmentPreviews.cend())
        return;
    InstallmentEditDialog dialog(
        pageTexts(this), *found, _state.currency, _scope.read(financialVisibilityProvider), this);
    if (dialog.exec() != InstallmentEditDialog::kSaved)
        return;
    const InstallmentPreview edited = dialog.edited();
    rebalanceInstallments(_state.installmentPreviews, number, edited.amount, edited.dueDate,
        _state.installmentBase());
    refreshInstallments();
}

void QuoteFormScreen::onProjectChanged(const std::optional<QString> &projectId)
{
    _dirty = true;
    if (!changeProject(_state, projectId))
        return;
    QPointer self(this);
    runForOwner(this,
        [self, id = *projectId] { return self ? self->loadProjectBillTo(id) : QCoro::Task<> {}; });
}

QCoro::Task<> QuoteFormScreen::loadProjectBillTo(QString projectId)
{
    QPointer self(this);
    try {
        auto detail = projectDetailProvider(projectId);
        const Project project = co_await readProviderFuture(_scope, detail);
        if (!self)
            co_return;
        std::optional<Client> client = project.client;
        if (!client && !project.clientId.isEmpty()) {
            auto clientDetail = clientDetailProvider(project.clientId);
            client = co_await readProviderFuture(_scope, clientDetail);
        }
        if (!self)
            co_return;
        applyProjectBillTo(_state, project, client, !isEditing());
        ClientSelectorField::Args args;
        args.clientId = _state.clientId;
        args.clientName = _state.clientName;
        args.onChanged = [this](const std::optional<Client> &picked) {
            _state.clientId = picked ? std::optional(picked->id) : std::nullopt;
            _state.clientName = picked ? std::optional(picked->name) : std::nullopt;
            _dirty = true;
        };
        _client->setArgs(args);
    } catch (const std::exception &error) {
        debugLog(u"Error loading project bill-to info: "_s + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> QuoteFormScreen::loadProjectDefaults(QString projectId)
{
    QPointer self(this);
    try {
        auto detail = projectDetailProvider(projectId);
        const Project project = co_await readProviderFuture(_scope, detail);
        if (!self)
            co_return;
        if (!project.clientId.isEmpty()) {
            auto clientDetail = clientDetailProvider(project.clientId);
            const Client client = co_await readProviderFuture(_scope, clientDetail);
            if (self)
                applyClientDefaults(_state, client.discountPercentage, std::nullopt, std::nullopt);
        }
    } catch (const std::exception &error) {
        debugLog(u"Error loading project: "_s + QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    if (_state.lineItems.isEmpty()) {
        _state.addLineItem();
        rebuildLines();
    }
    refreshTotals();
}

QCoro::Task<> QuoteFormScreen::loadCompanyTaxes()
{
    QPointer self(this);
    const std::optional<QString> companyId = _scope.read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    try {
        auto details = companyDetailsProvider(*companyId);
        const Company company = co_await readProviderFuture(_scope, details);
        if (!self)
            co_return;
        _state.company = company;
        _state.fillMissingTaxRates();
        for (QuoteLineRow *row : std::as_const(_rows))
            row->refreshTax();
        refreshTotals();
    } catch (const std::exception &error) {
        debugLog(u"Could not load default tax rate: "_s + QString::fromUtf8(error.what()));
    }
}

bool QuoteFormScreen::mayClose()
{
    if (!hasUnsavedChanges())
        return true;
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::discardChanges(l10n);
    options.cancelLabel = texts::keepEditing(l10n);
    options.type = ConfirmationDialogType::warning;
    return ConfirmationDialog::show(this, texts::unsavedQuoteChangesTitle(l10n),
               texts::unsavedQuoteChanges(l10n), options)
        == true;
}

bool QuoteFormScreen::validate()
{
    bool valid = true;
    for (QuoteLineRow *row : std::as_const(_rows))
        valid = row->validate() && valid;
    const bool clientMissing = !_state.projectId && !_state.clientId;
    _clientError->setVisible(clientMissing);
    return valid && !clientMissing;
}

QCoro::Task<> QuoteFormScreen::submit()
{
    if (_submitting)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    if (!validate())
        co_return;
    if (!canSaveQuote(_state)) {
        SnackBarHelper::showWarning(this, texts::pleaseSelectClientOrProject(l10n));
        co_return;
    }
    _submitting = true;
    _save->setEnabled(false);
    QPointer self(this);
    try {
        const auto quotes = _scope.notifier(quotesProvider);
        QString savedId;
        if (_quote) {
            const QuoteChanges changes = quoteChangesOf(_state);
            const Quote saved = co_await quotes->updateQuote(_quote->id, changes);
            savedId = saved.id;
        } else {
            const QuoteDraft draft = quoteDraftOf(_state);
            const Quote saved = co_await quotes->createQuote(draft);
            savedId = saved.id;
        }
        if (!self)
            co_return;
        _saved = true;
        SnackBarHelper::showSuccess(
            window(), _quote ? texts::quoteUpdated(l10n) : texts::quoteCreated(l10n));
        if (router::Router *router = routerOf(this); router && router->canPop())
            router->pop(savedId);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        _submitting = false;
        _save->setEnabled(true);
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    }
}
