/*
 * Edits a new or existing quote through one draft, _state. Field handlers write into _state and
 * mark the form dirty, then call the refresh method that fits the change: rebuildLines when the
 * set of rows changes, lineChanged when figures do, termsChanged for the payment terms. Project,
 * client and tax data arrive later through coroutines that update the same draft, each checking
 * that the form still exists after it was suspended. submit validates, turns the draft into
 * changes or a new quote, and leaves the page with the saved id.
 */
#include "presentation/features/crm/screens/quotes/quote_form_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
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
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/theme_text.h"
#include "presentation/features/crm/providers/quotes_notifier.h"
#include "presentation/features/crm/quote_form/quote_areas.h"
#include "presentation/features/crm/quote_form/quote_editor_loading.h"
#include "presentation/features/crm/quote_form/quote_editor_saving.h"
#include "presentation/features/crm/quote_form/quote_terms_checks.h"
#include "presentation/features/crm/widgets/quote_form/catalog_quote_hint.h"
#include "presentation/features/crm/widgets/quote_form/installment_edit_dialog.h"
#include "presentation/features/crm/widgets/quote_form/quote_area_chips.h"
#include "presentation/features/crm/widgets/quote_form/quote_discount_card.h"
#include "presentation/features/crm/widgets/quote_form/quote_form_totals_card.h"
#include "presentation/features/crm/widgets/quote_form/quote_line_row.h"
#include "presentation/features/crm/widgets/quote_form/quote_optional_items_card.h"
#include "presentation/features/crm/widgets/quote_form/quote_totals_bar.h"

#include "router/router.h"
#include "ui/button.h"
#include "ui/card.h"
#include "ui/checkbox.h"
#include "ui/date_picker.h"
#include "ui/dropdown.h"
#include "ui/icon_button.h"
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

// Empty when the provider holds no settings, so each caller brings its own fallback: no currency
// and no metric units in the constructor, the en-US locale when amounts or dates are formatted.
std::optional<UserSettings> heldSettings(state::Scope &scope)
{
    return scope.read(userSettingsProvider).valueOrNull();
}

// The tax kind of the signed-in user's current company, which names the quote's tax.
std::optional<QString> signedInTaxKind(state::Scope &scope)
{
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    return company ? company->taxKind : std::nullopt;
}

// The frame has no parent yet; it gets one when the caller adds it to a layout.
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

} // namespace

// The draft is made before the page, as the fields take their first values from it. The loads
// start last because they write to widgets made by buildPage.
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
    // Done for new and existing quotes alike; whether it may change an existing one is settled by
    // the flag passed to applyProjectBillTo.
    if (_state.projectId)
        runForOwner(this, [self, id = *_state.projectId] {
            return self ? self->loadProjectBillTo(id) : QCoro::Task<> {};
        });
    // Client defaults are for a new quote only; a stored quote keeps the terms it was saved with.
    if (!_quote && _state.projectId)
        runForOwner(this, [self, id = *_state.projectId] {
            return self ? self->loadProjectDefaults(id) : QCoro::Task<> {};
        });
    runForOwner(this, [self] { return self ? self->loadCompanyTaxes() : QCoro::Task<> {}; });
}

// The cards come first, then the totals bar, and only then rebuildLines and refreshTotals. Those
// two write to _areaChips, _linesLayout, _totalsCard, _discountCard, _deposit, _balance and
// _totalsBar, so calling either before all of these exist would go through unset pointers.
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
    column->addWidget(buildDiscountCard());
    column->addWidget(buildTotalsCard());
    column->addWidget(card(buildTermsCard()));
    column->addStretch();

    // The content stops growing at kFormWidth and the stretches on both sides share what is left.
    // Leaving margins aside, a view 1500 wide gives the content 1100 and each side 200; below 1100
    // the content takes the whole width.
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

    // The bar belongs to the totals bar at the bottom, outside the scroll area, so saving stays in
    // reach at any scroll position. Its button is kept in _save because submit disables it while a
    // save is running.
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
    // Clearing the client empties the id and the name together, so the draft never pairs one
    // client's id with another's name. Picking also hides the message that validate may have
    // shown.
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
    // The text is set before the handler is connected; the other way round, filling in the stored
    // name would mark an untouched quote as edited.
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
    // Exporting needs the id of a stored quote, so a new one gets no button. The click handler
    // relies on this when it reads _quote->id.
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
    // The chips get a reference to the form's own draft through a function, so what they change is
    // at once what the rows read. rebuildLines does not mark the form dirty, which is why the
    // callback does so itself.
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
        // The row must exist before lineChanged runs, as that goes through _rows to refresh each
        // row's tax and then the totals.
        _state.addLineItem();
        rebuildLines();
        lineChanged();
    });
    layout->addWidget(add, 0, Qt::AlignLeft);
    return box;
}

// Adding and removing change the number of items, so the card is refreshed; editing an item in
// place only marks the form dirty. None of these callbacks touches the totals.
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
    // The symbol is worked out once, from the currency the draft has when the card is built.
    args.currencySymbol = AppCurrency::fromCode(_state.currency).symbol();
    _optionalItems = new QuoteOptionalItemsCard(std::move(args), this);
    return _optionalItems;
}

// The handlers follow one pattern: write the new value into _state, run the check for that field,
// then refresh what depends on it. Each field is filled from the draft before its handler is
// connected, so building the card does not count as an edit.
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
    // Made even when no deposit is required, just hidden, because refreshTotals writes to _deposit
    // and _balance in every case.
    auto *depositFigures = buildDepositFigures();
    depositFigures->setVisible(_state.depositRequired);
    // The deposit takes part in both the totals and the instalments, so both are refreshed.
    // lineChanged also marks the form dirty, which termsChanged does not.
    connect(deposit, &ui::Checkbox::toggled, this, [this, depositFigures](bool checked) {
        _state.depositRequired = checked;
        _depositPercentage->setVisible(checked);
        depositFigures->setVisible(checked);
        checkDepositPercentage();
        lineChanged();
        termsChanged();
    });
    InputFormatterBinding::bind(
        _depositPercentage->lineEdit(), { std::make_shared<NumericInputFormatter>(2, 0.0, 100.0) });
    connect(_depositPercentage, &ui::TextField::textChanged, this, [this](const QString &text) {
        _state.depositPercentageText = text;
        checkDepositPercentage();
        lineChanged();
        termsChanged();
    });
    auto *terms = new ui::Dropdown(texts::paymentTerms(l10n));
    terms->setObjectName(u"quoteFormPaymentTerms"_s);
    // The values are what _state stores and the translated labels are only shown; the handler
    // below reads the value back, so the stored term does not depend on the language.
    const QStringList modes { u"custom"_s, u"cash"_s, u"installments"_s };
    terms->addItem(texts::customPayment(l10n), modes.at(0));
    terms->addItem(texts::cash(l10n), modes.at(1));
    terms->addItem(texts::installments(l10n), modes.at(2));
    // indexOf gives -1 for a value not in the list, and the lower bound of 0 turns that into the
    // first entry, "custom". "installments" gives 2.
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
        // The count is checked here only if it already shows an error. Choosing instalments thus
        // raises no message on a field the user has not touched, while leaving them lets an old
        // message be worked out again.
        if (_installments->hasError())
            checkInstallmentsCount();
        termsChanged();
    });
    connect(_installments, &ui::TextField::textChanged, this, [this](const QString &text) {
        _state.installmentsText = text;
        _dirty = true;
        checkInstallmentsCount();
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
    form->addRow(depositFigures);
    form->addRow(terms);
    form->addRow(_installments);
    form->addRow(_frequency);
    form->addRow(_startDate);
    form->addRow(_installmentList);
    form->addRow(buildInvoiceSchedule());
    form->addRow(notes);
    // Brings the visibility of the instalment fields and the schedule in line with the draft. It
    // can run this early because it needs nothing outside this card, unlike refreshTotals, which
    // needs the totals bar.
    termsChanged();
    return box;
}

// What the deposit asks up front and what is left for the end of the work.
QWidget *QuoteFormScreen::buildDepositFigures()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    _deposit = amountLabel(u"quoteFormDeposit"_s);
    QFont bold = _deposit->font();
    bold.setBold(true);
    _deposit->setFont(bold);
    setTextColor(_deposit, ui::theme().colors.primary);
    _balance = amountLabel(u"quoteFormBalance"_s);
    form->addRow(texts::depositAmount(l10n), _deposit);
    form->addRow(texts::balanceOnCompletion(l10n), _balance);
    return box;
}

// Each change made in the card counts as a change of the lines, since the discount enters the same
// totals.
QWidget *QuoteFormScreen::buildDiscountCard()
{
    _discountCard = new QuoteDiscountCard(
        pageTexts(this), [this]() -> QuoteEditorState & { return _state; },
        [this] { lineChanged(); });
    return _discountCard;
}

QWidget *QuoteFormScreen::buildTotalsCard()
{
    QuoteFormTotalsCard::Args args;
    args.state = [this]() -> QuoteEditorState & { return _state; };
    // Refreshes the totals without going through lineChanged, which would also run
    // fillMissingTaxRates and refresh every row's tax.
    args.onTaxRateChanged = [this] {
        _dirty = true;
        refreshTotals();
    };
    // Rows are rebuilt first, so that lineChanged then works on rows that match the list after the
    // toggle.
    args.onInstallationToggled = [this] {
        rebuildLines();
        lineChanged();
    };
    args.onCategoryTaxed = [this] { lineChanged(); };
    _totalsCard = new QuoteFormTotalsCard(pageTexts(this), std::move(args));
    return _totalsCard;
}

// Throws away every row and makes one for each line of the draft. The rows' callbacks hold an
// index, so this has to run after anything that adds, removes or reorders lines; otherwise a row
// would edit its neighbour's line or reach past the end. It changes neither the dirty mark nor the
// totals, which are up to the caller.
void QuoteFormScreen::rebuildLines()
{
    const AppLocalizations l10n = pageTexts(this);
    // A row may be the one whose signal led here: it goes once that has returned.
    for (QuoteLineRow *row : std::as_const(_rows)) {
        // Removing the parent takes the old row out of the layout and off the page at once,
        // although its deletion waits for the event loop. Without it old and new rows would stand
        // side by side for a moment.
        row->setParent(nullptr);
        row->deleteLater();
    }
    _rows.clear();
    _areaChips->refresh();
    // Worked out once for all the rows, so they offer the same choice of areas.
    const QStringList areas = quoteAreas(_state);
    for (qsizetype i = 0; i < _state.lineItems.size(); ++i) {
        QuoteLineRow::Args args;
        // The line is fetched by index at each use instead of being kept as a reference, because a
        // QList may move its items when it grows or is copied.
        args.line = [this, i]() -> QuoteEditorLine & { return _state.lineItems[i]; };
        args.currency = _state.currency;
        args.metric = _state.useMetric;
        // The last line cannot be removed: with two lines both rows allow it, and once one is gone
        // the rebuilt row no longer does.
        args.removable = _state.lineItems.size() > 1;
        args.onChanged = [this] { lineChanged(); };
        // The row that sent this is still alive when rebuildLines returns, as its deletion is
        // deferred, so going on to lineChanged with this callback is possible.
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
        // Rebuilds all rows, since the list of areas handed to each of them can change with the
        // choice. The amounts are left as they are.
        args.onAreaChosen = [this, i](const std::optional<QString> &area) {
            _state.lineItems[i].areaName = area;
            _dirty = true;
            rebuildLines();
        };
        auto *row = new QuoteLineRow(l10n, int(i), std::move(args));
        _rows.append(row);
        _linesLayout->addWidget(row);
    }
    _totalsCard->refreshInstallation();
}

// The common path for changes that affect figures. Missing rates are filled in before the rows and
// the totals are refreshed, so that both show results based on the same rates.
void QuoteFormScreen::lineChanged()
{
    _dirty = true;
    _state.fillMissingTaxRates();
    for (QuoteLineRow *row : std::as_const(_rows))
        row->refreshTax();
    refreshTotals();
}

// Works out the totals anew from the draft and hands them to the discount card, the totals card,
// the bar and the deposit figures, so these cannot disagree. It does not set the dirty mark, which
// lets loading code call it without making the form look edited.
void QuoteFormScreen::refreshTotals()
{
    const std::optional<UserSettings> settings = heldSettings(_scope);
    const LocaleCode locale = LocaleCode::parse(settings ? settings->locale : u"en-US"_s);
    const bool showMoney = _scope.read(financialVisibilityProvider);
    // Every amount shown goes through this function, so a user who may not see money gets "***" in
    // each place. The figures themselves are still calculated.
    const auto money = [this, &locale, showMoney](double amount) {
        return showMoney ? CurrencyFormatter::formatWithCode(_state.currency, locale, amount)
                         : u"***"_s;
    };
    const QuoteEditorTotals totals = _state.totals();
    // The minus sign is left out when amounts are hidden: a discount of 50 shows as the formatted
    // 50 with "-" in front, or as plain "***".
    const QString discount = (showMoney ? u"-"_s : QString()) + money(totals.generalDiscount);
    const AppLocalizations l10n = pageTexts(this);
    // The company's tax kind can give the tax a name of its own; without a kind or a name for it
    // the general word for tax is used.
    const QString taxName
        = CompanyTaxL10n::taxNameOf(l10n, signedInTaxKind(_scope)).value_or(texts::tax(l10n));
    _discountCard->showDiscount(discount, totals.generalDiscount > 0);
    _totalsCard->refresh(totals, money, discount, taxName);
    _totalsBar->setFigures(texts::subtotal(l10n) + u' ' + money(totals.subtotalAfterAllDiscounts)
            + u"   ·   "_s + taxName + u' ' + money(totals.tax),
        money(totals.total));
    _deposit->setText(money(totals.deposit));
    _balance->setText(money(totals.balance));
    // The invoice preview is built on the same subtotal and tax, so it has to follow each change
    // of the totals.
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
        // A missing value is compared as an empty string, which is the value of the company
        // default entry, so an unset choice selects that entry. This happens before the handlers
        // are connected and therefore does not mark the form dirty.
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
    // The way back from the dropdown to the draft: the empty value of the company default becomes
    // nullopt, so the draft stores no choice instead of an empty text.
    const auto textOf = [](ui::Dropdown *dropdown) {
        const QString value = dropdown->currentValue().toString();
        return value.isEmpty() ? std::nullopt : std::optional(value);
    };
    // The display format and the preview are shown only when the tax goes on the last invoice. The
    // format chosen earlier stays in the draft while its field is hidden.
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
    // Applies the stored choice once, since setting the dropdown above ran no handler.
    show();
    return box;
}

// Rebuilds the preview from nothing each time. It returns early while there is no preview frame or
// when another tax allocation is chosen, so callers can call it after any change without checking
// first.
void QuoteFormScreen::refreshInvoiceSchedule()
{
    if (!_invoicePreview || _state.taxAllocationStrategy != u"last_invoice"_s)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // takeAt hands over the layout item, and deleting that does not delete the widget it holds, so
    // both are deleted.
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
    // The total is added up from the entries shown, not taken from the draft's totals, so the last
    // line is the sum of the rows above it.
    double sum = 0;
    const QuoteEditorTotals totals = _state.totals();
    const QList<InvoiceScheduleEntry> entries
        = multiInvoiceSchedule(totals.subtotalAfterAllDiscounts, totals.tax,
            _state.installmentsText, _state.depositRequired, _state.depositPercentageText);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const InvoiceScheduleEntry &entry = entries.at(i);
        // Any type other than deposit and progress keeps the label for the final invoice. A
        // progress entry without a number is shown with 0.
        QString label = texts::final_(l10n);
        if (entry.type == u"deposit"_s)
            label = texts::invoiceTypeDeposit(l10n);
        else if (entry.type == u"progress"_s)
            label = texts::installment(l10n) + u" "_s + QString::number(entry.number.value_or(0));
        // An entry of 400 with 100 tax reads as 400 + 100 and the tax label, with 500 in bold
        // beside it. An entry of 400 without tax reads as 400 with a zero tax in brackets, so that
        // it is plain the tax comes on another invoice.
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

// Shows or hides the instalment fields and, for instalments only, works out the schedule again.
// For other terms it stops before that and the draft keeps its previews. It does not set the dirty
// mark, because buildTermsCard also calls it while the page is being built.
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
    // The previews must be recalculated before the list is drawn, as refreshInstallments only
    // displays what the draft holds.
    _state.recalculateInstallments();
    refreshInstallments();
}

// Draws the start date and one row for each instalment preview. The start date is set before the
// check for an empty list, so the button has its text even when there is no schedule to show.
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
    // The deposit is one more payment beside the instalments: with 3 instalments the notice is
    // given 3 and 4.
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
        // The button keeps the instalment's number and not a pointer into the list, which may have
        // been recalculated by the time of the click.
        connect(edit, &ui::IconButton::clicked, this,
            [this, number = installment.number] { editInstallment(number); });
        line->addWidget(edit);
        _installmentRows->addWidget(row);
    }
}

// Opens the picker without blocking; the answer comes through its finished signal, and the picker
// deletes itself when closed. Cancelling leaves the draft unchanged.
void QuoteFormScreen::pickFirstInstallmentDate()
{
    const AppLocalizations l10n = pageTexts(this);
    const QDate today = QDate::currentDate();
    auto *picker
        = new ui::DatePicker({ texts::startDate(l10n), texts::confirm(l10n), texts::cancel(l10n) },
            _state.firstInstallmentDate.date(), this);
    // Only days from today up to 365 days ahead can be picked.
    picker->setRange(today, today.addDays(365));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::finished, this, [this, picker](int result) {
        if (result != QDialog::Accepted)
            return;
        // The picker gives a day only, so the time of the former start is carried over: a start at
        // 09:30 on the 10th moved to the 15th is still at 09:30.
        _state.firstInstallmentDate
            = QDateTime(picker->selectedDate(), _state.firstInstallmentDate.time());
        termsChanged();
    });
    picker->open();
}

// exec runs its own event loop, so after it the instalment is addressed by its number again and
// the iterator from the search is not used.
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
    // The list is drawn directly instead of through termsChanged, which would first run
    // recalculateInstallments over the schedule just edited.
    rebalanceInstallments(_state.installmentPreviews, number, edited.amount, edited.dueDate,
        _state.installmentBase());
    refreshInstallments();
}

// The draft is changed at once, and the project's client follows when it has been loaded.
void QuoteFormScreen::onProjectChanged(const std::optional<QString> &projectId)
{
    _dirty = true;
    // A true result must mean that a project is set, since its id is read from the optional just
    // below.
    if (!changeProject(_state, projectId))
        return;
    QPointer self(this);
    runForOwner(this,
        [self, id = *projectId] { return self ? self->loadProjectBillTo(id) : QCoro::Task<> {}; });
}

// Takes the id by value because a coroutine's parameters live on in its frame; a reference could
// point to something gone by the time it resumes. A failure is only logged, and the draft stays as
// it was.
QCoro::Task<> QuoteFormScreen::loadProjectBillTo(QString projectId)
{
    QPointer self(this);
    try {
        auto detail = projectDetailProvider(projectId);
        const Project project = co_await readProviderFuture(_scope, detail);
        if (!self)
            co_return;
        std::optional<Client> client = project.client;
        // The client that came with the project is used if there is one; a second load is made
        // only when there is just an id. With neither, applyProjectBillTo gets no client.
        if (!client && !project.clientId.isEmpty()) {
            auto clientDetail = clientDetailProvider(project.clientId);
            client = co_await readProviderFuture(_scope, clientDetail);
        }
        // Checked again because the client load may have suspended a second time, and the form can
        // have been closed meanwhile. Everything below touches its members.
        if (!self)
            co_return;
        applyProjectBillTo(_state, project, client, !isEditing());
        // The selector does not read _state itself, so the new client has to be passed to it. The
        // dirty mark is set only if the user then picks another one.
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

// Loads the project's client for its discount, then makes sure the form can be used. A failure
// while loading is logged and does not return, so the steps after the catch run in either case.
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
    // A draft without lines gets one empty line, so the user has a row to start with.
    if (_state.lineItems.isEmpty()) {
        _state.addLineItem();
        rebuildLines();
    }
    // Needed even when no line was added, since the client's discount may have changed the
    // figures.
    refreshTotals();
}

// Supplies the company whose rates fill the gaps in the lines. Without a current company, or when
// loading fails, the lines keep the rates they have.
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
        // The company is set first, so that fillMissingTaxRates can draw on it. The steps match
        // those of lineChanged apart from the dirty mark, because loading is not an edit by the
        // user.
        _state.company = company;
        _state.fillMissingTaxRates();
        for (QuoteLineRow *row : std::as_const(_rows))
            row->refreshTax();
        refreshTotals();
    } catch (const std::exception &error) {
        debugLog(u"Could not load default tax rate: "_s + QString::fromUtf8(error.what()));
    }
}

// Lets the page go at once when nothing is unsaved and otherwise asks. Only an explicit
// confirmation gives true; any other answer keeps the form open.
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

// Runs every check before combining the results, so the user sees all the messages at once instead
// of one for each attempt to save.
bool QuoteFormScreen::validate()
{
    bool valid = true;
    // The row's check stands on the left of && so that it runs even after an earlier row has
    // failed; swapped round, later rows would show no message.
    for (QuoteLineRow *row : std::as_const(_rows))
        valid = row->validate() && valid;
    // Either a project or a client is enough, so the message appears only when both are missing.
    const bool clientMissing = !_state.projectId && !_state.clientId;
    _clientError->setVisible(clientMissing);
    const bool depositValid = checkDepositPercentage();
    const bool countValid = checkInstallmentsCount();
    return valid && !clientMissing && depositValid && countValid;
}

// The deposit percentage and the instalment count show their message under the field from the
// first edit on, and stop a save.
bool QuoteFormScreen::checkDepositPercentage()
{
    // Whether a deposit is required goes in with the text, so switching the deposit off and
    // checking again can clear the message.
    _depositPercentage->setErrorText(depositPercentageError(
        _state.depositPercentageText, _state.depositRequired, pageTexts(this)));
    return !_depositPercentage->hasError();
}

bool QuoteFormScreen::checkInstallmentsCount()
{
    _installments->setErrorText(installmentsCountError(
        _state.installmentsText, _state.paymentTerms == u"installments"_s, pageTexts(this)));
    return !_installments->hasError();
}

// The path of a save: check, lock, write, report, leave. The lock is set only after the checks
// have passed, so a rejected form stays ready for another attempt.
QCoro::Task<> QuoteFormScreen::submit()
{
    // The flag stops a second save that comes in while the first is waiting for its reply, which
    // could otherwise create the quote twice.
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
    // The form may be destroyed during the save, so this pointer is tested before any member is
    // touched again, on the failure path too.
    QPointer self(this);
    try {
        const auto quotes = _scope.notifier(quotesProvider);
        QString savedId;
        // With a stored quote the draft becomes a set of changes for its id, without one it
        // becomes a new quote. Both give back the saved quote, whose id is handed to the page
        // below.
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
        // Set before the pop, so the form already counts as saved when the router takes it away.
        _saved = true;
        // Shown on the window because this page is about to be popped. The warnings and errors use
        // the page itself, which stays open.
        SnackBarHelper::showSuccess(
            window(), _quote ? texts::quoteUpdated(l10n) : texts::quoteCreated(l10n));
        if (router::Router *router = routerOf(this); router && router->canPop())
            router->pop(savedId);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        // Only a failure lifts the lock; the draft is untouched, so the user can correct it or try
        // again.
        _submitting = false;
        _save->setEnabled(true);
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    }
}
