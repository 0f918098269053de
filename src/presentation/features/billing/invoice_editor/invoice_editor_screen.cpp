/*
 * Builds the invoice form and keeps it in step with one draft, for a new invoice or one being
 * edited. Fields write into the draft as the user changes them, loads apply their replies to it,
 * and the show functions fill the fields from it again, so the draft and not the widgets decides
 * what is saved. The constructor makes the draft, builds the page from it and then starts the
 * loads. Text set by the screen itself is fenced off by a flag from text the user typed. Saving
 * turns the draft into a request body, whole for a new invoice and reduced to the differences for
 * an edited one.
 */
#include "presentation/features/billing/invoice_editor/invoice_editor_screen.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/app_currency.h"
#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/provider_future.h"
#include "core/utils/time/date_format_context.h"
#include "data/labels/project_labels.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoice_editor.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/network_and_sign_in.h"
#include "presentation/common/clients/bill_to_selector_field.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/invoices/invoice_actions_holder.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/divider_section_header.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_sections.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_sources_holder.h"
#include "presentation/features/billing/invoice_editor/invoice_line_card.h"
#include "presentation/features/billing/invoice_editor/invoice_quickbooks_notice.h"
#include "state/widgets.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace invoiceeditorscreen {
namespace {

// Widest the form grows, in pixels; resizeEvent() caps its width by the same number, so the two
// stay in agreement.
constexpr int kFormWidth = 1100;

// Reads what is held now and does not wait: the result is empty while the settings have no value,
// so callers need a fallback.
std::optional<UserSettings> heldSettings(state::Scope &scope)
{
    return scope.read(userSettingsProvider).valueOrNull();
}

// The currency a blank draft starts in. Both missing settings and settings with an empty currency
// code give USD.
QString userCurrency(state::Scope &scope)
{
    const std::optional<UserSettings> settings = heldSettings(scope);
    return settings && !settings->currency.isEmpty() ? settings->currency : u"USD"_s;
}

// A titled card of the form.
QWidget *section(const QString &title, const QList<QWidget *> &rows, const QString &name)
{
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(name);
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(ui::theme().spacing.md);
    // An untitled card gets no header, as with the lines card, whose own heading row also carries
    // the add button.
    if (!title.isEmpty())
        column->addWidget(new DividerSectionHeader(title));
    for (QWidget *row : rows)
        column->addWidget(row);
    return card;
}

// Equal text is left alone because setting it again would move the cursor, and a load's reply can
// refill the form while the user is typing. Where the texts differ, the draft's text wins.
void setTextKeepingCursor(ui::TextField *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

void setTextKeepingCursor(ui::TextArea *area, const QString &text)
{
    if (area->text() != text)
        area->setText(text);
}

} // namespace
} // namespace invoiceeditorscreen

// The order matters: the draft exists before the page is built from it, and the page exists before
// a load can show its reply in it.
InvoiceEditorScreen::InvoiceEditorScreen(
    state::Scope &scope, InvoiceEditorRoute route, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _route(std::move(route))
{
    setObjectName(u"invoiceEditorScreen"_s);
    // buildPage() reads this draft's projectFixed to choose the kind of project field and its
    // currency for the discount field. When editing, it is a stand-by until loadInvoice() replaces
    // it whole.
    _draft = newInvoiceDraft(invoiceeditorscreen::userCurrency(scope), userToday(_scope),
        _route.clientId, _route.projectId, _route.orderId);
    buildPage();
    // When the right to see amounts changes, the cards have to be rebuilt, since each is given
    // showMoney when it is made; the totals are then written anew as amounts or as asterisks.
    _moneyShown = state::watch(scope, financialVisibilityProvider, this, [this](const auto &) {
        rebuildLines();
        refreshTotals();
    });
    startLoads();
}

// Lays out title, stacked body and save bar. The body is a stack of two pages, a status area and
// the form, and setBusy() switches between them.
void InvoiceEditorScreen::buildPage()
{
    const AppLocalizations l10n = pageTexts(this);
    _bar = new SaveButtonBar([this] { submit(); }, false, texts::save(l10n));
    _bar->setObjectName(u"invoiceEditorSaveBar"_s);
    _bar->button()->setObjectName(u"invoiceEditorSave"_s);
    // Made before buildForm(), because the handlers connected there report the user's changes
    // through _flow.
    _flow = new FormSaveFlow(*this, *_bar, [this] { return maySave(); });
    _status = new HolderArea(u"invoiceEditor"_s);
    _stack = new QStackedWidget;
    _stack->addWidget(_status);
    _form = buildForm();
    _stack->addWidget(_form);
    // The form is the page shown at first, so a new invoice without a project can be filled in
    // while its defaults are still being read.
    _stack->setCurrentWidget(_form);
    auto *column = ui::column(this, 0,
        { formTitleBar(isEditing() ? texts::editInvoice(l10n) : texts::newInvoice(l10n),
            u"invoiceEditorTitle"_s) });
    column->addWidget(_stack, 1);
    // Without the right the form still opens for reading, with this line above the save bar;
    // showDraft() and setBusy() keep the button disabled and submit() checks again.
    if (!mayWrite()) {
        QLabel *refused
            = styledLabel(texts::noPermissionForAction(l10n), ui::theme().text.bodySmall);
        refused->setObjectName(u"invoiceEditorNoRight"_s);
        refused->setAlignment(Qt::AlignCenter);
        keepMutedText(refused);
        column->addWidget(refused);
    }
    column->addWidget(_bar);
    showDraft();
}

// Wraps the column of cards in a centring row and that in a scroll area, which is returned as the
// stack's form page.
QWidget *InvoiceEditorScreen::buildForm()
{
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"invoiceEditorContent"_s);
    content->setMaximumWidth(invoiceeditorscreen::kFormWidth);
    QVBoxLayout *column = ui::column(content, theme.spacing.lg,
        { buildBasicCard(), buildDetailsCard(), buildLinesCard(), buildTaxCard(), buildTotalsCard(),
            buildNotesCard(), buildAttachmentsCard() });
    column->addSpacing(theme.spacing.xxl);
    column->addStretch();
    // The QuickBooks notice goes on top once the invoice's project is known.
    _noticeLayout = column;
    auto *centred = new QWidget;
    QHBoxLayout *row = ui::row(
        centred, 0, {}, { theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg });
    // Up to its maximum width the content takes all the room; beyond that the two stretches share
    // the surplus and keep it centred.
    row->addStretch();
    row->addWidget(content, 1);
    row->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"invoiceEditorScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(centred);
    return scroll;
}

QWidget *InvoiceEditorScreen::buildBasicCard()
{
    const AppLocalizations l10n = pageTexts(this);
    _client = new ClientSelectorField(_scope, l10n, {});
    _client->setObjectName(u"invoiceEditorClient"_s);
    _clientError = new QLabel(texts::pleaseSelectClient(l10n));
    _clientError->setObjectName(u"invoiceEditorClientError"_s);
    keepAccentText(_clientError, ui::theme().colors.error);
    // Hidden until maySave() finds no client, and hidden again by chooseClient().
    _clientError->hide();
    _billTo = new BillToSelectorField(l10n, { .visible = false, .inCard = true });
    _billTo->setObjectName(u"invoiceEditorBillTo"_s);
    _projectRow = new QWidget;
    QVBoxLayout *project = ui::column(_projectRow, 0, {});
    // One of the two project fields is made and the other pointer stays unused, which
    // showProject() relies on to tell them apart. The fixed one is read-only text, so it has no
    // change handler.
    if (_draft.projectFixed) {
        _fixedProject = new ui::TextField(texts::project(l10n));
        _fixedProject->setObjectName(u"invoiceEditorFixedProject"_s);
        _fixedProject->setPrefixIcon(u"folder"_s);
        _fixedProject->setHelperText(texts::invoiceProjectHelper(l10n));
        _fixedProject->lineEdit()->setReadOnly(true);
        project->addWidget(_fixedProject);
    } else {
        _project = new ProjectSelectorField(_scope, l10n, {});
        _project->setObjectName(u"invoiceEditorProject"_s);
        project->addWidget(_project);
    }
    return invoiceeditorscreen::section(texts::basicInfo(l10n),
        { _client, _clientError, _billTo, _projectRow }, u"invoiceEditorBasic"_s);
}

QWidget *InvoiceEditorScreen::buildDetailsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto format = [this](const QDate &date) { return dateText(date); };
    const auto today = [this] { return userToday(_scope); };
    _issue = new InvoiceDateField(l10n, texts::issueDateLabel(l10n), texts::issueDateHelper(l10n),
        format, today, [this](const QDate &date) {
            // The draft takes the date first and the field is then told to show it. The due date
            // is not moved along when the issue date changes.
            _draft.issueDate = date;
            _flow->markChanged();
            _issue->setDate(date);
        });
    _issue->setObjectName(u"invoiceEditorIssueDate"_s);
    _due = new InvoiceDateField(l10n, texts::dueDateLabel(l10n), texts::dueDateHelper(l10n), format,
        today, [this](const QDate &date) {
            _draft.dueDate = date;
            _flow->markChanged();
            _due->setDate(date);
        });
    _due->setObjectName(u"invoiceEditorDueDate"_s);
    _po = new AppFormField({ .label = texts::poNumber(l10n),
        .helperText = texts::poNumberHelper(l10n),
        .prefixIcon = u"tag"_s,
        .inputHints = Qt::ImhPreferUppercase });
    _po->setObjectName(u"invoiceEditorPoNumber"_s);
    _po->setHint(texts::poNumberHint(l10n));
    connect(_po, &ui::TextField::textChanged, this, [this](const QString &text) {
        // showTexts() sets this field too; without the check a reply filling the form would count
        // as a change by the user.
        if (_filling)
            return;
        _draft.poNumber = text;
        _flow->markChanged();
    });
    _dates = new PairRow(_issue, _due);
    return invoiceeditorscreen::section(
        texts::invoiceDetails(l10n), { _dates, _po }, u"invoiceEditorDetails"_s);
}

QWidget *InvoiceEditorScreen::buildLinesCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *heading = new QWidget;
    QHBoxLayout *row = ui::row(heading, 0, {});
    row->addWidget(styledLabel(texts::lineItems(l10n), ui::theme().text.titleMedium), 1);
    auto *add = new ui::Button(texts::addItem(l10n), ui::Button::Variant::Text);
    add->setObjectName(u"invoiceEditorAddLine"_s);
    add->setIconName(u"add"_s);
    // The button sits in the heading, which rebuildLines() leaves alone, so the cards can be
    // rebuilt at once here, whereas removing a line has to wait for its card's signal to return.
    connect(add, &ui::Button::clicked, this, [this] {
        _draft.addLine();
        _flow->markChanged();
        rebuildLines();
        refreshTotals();
    });
    row->addWidget(add);
    auto *lines = new QWidget;
    _linesLayout = ui::column(lines, ui::theme().spacing.sm, {});
    return invoiceeditorscreen::section({}, { heading, lines }, u"invoiceEditorLines"_s);
}

// The tax section reports through callbacks and holds no result of its own here: the handlers
// change the draft and refreshTotals() hands the outcome back to the section.
QWidget *InvoiceEditorScreen::buildTaxCard()
{
    const AppLocalizations l10n = pageTexts(this);
    InvoiceTaxSection::Args args;
    args.onSwitched = [this](bool on) {
        switchInvoiceTax(_draft, on);
        _flow->markChanged();
        refreshTotals();
    };
    args.onRateChosen = [this](const std::optional<TaxRate> &rate) {
        chooseInvoiceTaxRate(_draft, rate);
        _flow->markChanged();
        refreshTotals();
    };
    args.onRates = [this](const QList<TaxRate> &rates) {
        // Rates are taken into a draft once. Later readings are ignored, so they cannot override a
        // rate the user has picked since.
        if (_draft.taxRatesSeen)
            return;
        // Told once the invoiceeditorscreen::section has laid out what it read: the rate shows in
        // its choice.
        QMetaObject::invokeMethod(
            this,
            [this, rates] {
                // This works on the draft held when the queued call runs, and the call is dropped
                // if the screen is destroyed first. It does not mark the form changed, since the
                // user did nothing.
                applyInvoiceTaxRates(_draft, rates);
                refreshTotals();
            },
            Qt::QueuedConnection);
    };
    args.money = [this](double amount) { return moneyText(amount); };
    _tax = new InvoiceTaxSection(_scope, l10n, std::move(args));
    _discount = new AppFormField({ .label = texts::discount(l10n),
        .helperText = texts::invoiceDiscountHelper(l10n),
        .inputFormatters = { std::make_shared<CurrencyInputFormatter>(_draft.currency, false) },
        .inputHints = Qt::ImhFormattedNumbersOnly });
    _discount->setObjectName(u"invoiceEditorDiscount"_s);
    _discount->setPrefixText(AppCurrency::fromCode(_draft.currency).symbol() + u' ');
    connect(_discount, &ui::TextField::textChanged, this, [this](const QString &text) {
        if (_filling)
            return;
        _draft.discountText = text;
        _flow->markChanged();
        refreshTotals();
    });
    return invoiceeditorscreen::section(
        texts::taxAndDiscount(l10n), { _tax, _discount }, u"invoiceEditorTaxCard"_s);
}

QWidget *InvoiceEditorScreen::buildTotalsCard()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    // The tax goes by the company's own name for it where its tax kind and country give one. With
    // no company signed in, or no such name, the general word for tax is used.
    const QString taxName = (company ? CompanyTaxL10n::companyTaxName(
                                 l10n, company->taxKind, countryCodeOf(company->country))
                                     : std::nullopt)
                                .value_or(texts::tax(l10n));
    // The rows are made without values; refreshTotals() writes them, so buildPage() has to reach
    // showDraft() before they say anything.
    _subtotalRow = new PriceRow({ .label = texts::subtotal(l10n) });
    _subtotalRow->setObjectName(u"invoiceEditorSubtotal"_s);
    _taxRow = new PriceRow({ .label = taxName });
    _taxRow->setObjectName(u"invoiceEditorTax"_s);
    _discountRow = new PriceRow({ .label = texts::discount(l10n) });
    _discountRow->setObjectName(u"invoiceEditorDiscountRow"_s);
    _totalRow = new PriceRow({ .label = texts::total(l10n), .isTotal = true });
    _totalRow->setObjectName(u"invoiceEditorTotal"_s);
    auto *rows = new QWidget;
    ui::column(rows, ui::theme().spacing.sm,
        { _subtotalRow, _taxRow, _discountRow, new ui::Divider, _totalRow });
    return invoiceeditorscreen::section({}, { rows }, u"invoiceEditorTotals"_s);
}

QWidget *InvoiceEditorScreen::buildNotesCard()
{
    const AppLocalizations l10n = pageTexts(this);
    _notes = new ui::TextArea(texts::notes(l10n), 3);
    _notes->setObjectName(u"invoiceEditorNotes"_s);
    _notes->setHelperText(texts::invoiceNotesHelper(l10n));
    connect(_notes, &ui::TextArea::textChanged, this, [this](const QString &text) {
        if (_filling)
            return;
        _draft.notes = text;
        // From the first keystroke the notes belong to the user, and clearing them counts as
        // typing too. Defaults or a project title arriving later then leave them alone.
        _draft.notesOrigin = InvoiceNotesOrigin::Typed;
        _flow->markChanged();
    });
    _terms = new ui::TextArea(texts::terms(l10n), 3);
    _terms->setObjectName(u"invoiceEditorTerms"_s);
    _terms->setHelperText(texts::invoiceTermsHelper(l10n));
    connect(_terms, &ui::TextArea::textChanged, this, [this](const QString &text) {
        if (_filling)
            return;
        _draft.terms = text;
        _flow->markChanged();
    });
    return invoiceeditorscreen::section(
        texts::notesAndTerms(l10n), { _notes, _terms }, u"invoiceEditorNotesCard"_s);
}

// The section shows the list it is handed and keeps none of its own for the screen, so each change
// to the draft's attachments or to _uploading is followed by another show().
QWidget *InvoiceEditorScreen::buildAttachmentsCard()
{
    QPointer self(this);
    _attachments = new InvoiceAttachmentsSection(
        pageTexts(this),
        [this, self] {
            runForOwner(this, [self] { return self ? self->pickAndUpload() : QCoro::Task<> {}; });
        },
        [this](int index) {
            // The index comes from the section's list, so it is checked against the draft's before
            // use; one out of range changes nothing.
            if (index < 0 || index >= _draft.attachments.size())
                return;
            _draft.attachments.removeAt(index);
            _flow->markChanged();
            _attachments->show(_draft.attachments, _uploading);
        });
    return invoiceeditorscreen::section({}, { _attachments }, u"invoiceEditorAttachmentsCard"_s);
}

// An edited invoice brings its own texts, client and lines, so it is the single load in that case.
// A new invoice starts up to three loads side by side, and their replies may arrive in any order.
void InvoiceEditorScreen::startLoads()
{
    QPointer self(this);
    // Takes a member function, so one helper starts every load. The task is made from the guarded
    // pointer, and an empty task stands in when the screen is already gone.
    const auto start = [this, self](QCoro::Task<> (InvoiceEditorScreen::*load)()) {
        runForOwner(this, [self, load] { return self ? (self->*load)() : QCoro::Task<> {}; });
    };
    if (isEditing()) {
        start(&InvoiceEditorScreen::loadInvoice);
        return;
    }
    start(&InvoiceEditorScreen::loadDefaults);
    if (_route.projectId)
        start(&InvoiceEditorScreen::loadProject);
    if (_route.orderId)
        start(&InvoiceEditorScreen::loadOrderLines);
}

// Reads the invoice, decides whether it may be edited, and only then swaps the draft. Members may
// be gone after every co_await, so self is checked before each further use of them.
QCoro::Task<> InvoiceEditorScreen::loadInvoice()
{
    QPointer self(this);
    setBusy(true);
    const AppLocalizations l10n = pageTexts(this);
    try {
        auto detail = invoiceProvider(*_route.invoiceId);
        const Invoice invoice = co_await readProviderFuture(_scope, detail);
        if (!self)
            co_return;
        // A cancelled invoice is never editable and a paid one only where the company's settings
        // allow it. For every other status the settings are not read at all.
        bool editable = invoice.status != InvoiceStatus::Cancelled;
        if (editable && invoice.status == InvoiceStatus::Paid) {
            try {
                const InvoiceSettings settings
                    = co_await readProviderFuture(_scope, invoiceSettingsProvider);
                editable = settings.editPaidInvoices;
            } catch (const std::exception &) {
                // Without the company's settings a paid invoice stays as it is.
                editable = false;
            }
        }
        // Covers the second wait above, whether reading the settings succeeded or threw.
        if (!self)
            co_return;
        // The page is left while still busy, so the form of the uneditable invoice never appears.
        if (!editable) {
            SnackBarHelper::showWarning(window(), texts::paidCancelledInvoicesCannotBeEdited(l10n));
            leaveFormPage(this, {}, locationOf(routeids::invoices));
            co_return;
        }
        _draft = editedInvoiceDraft(invoice, userToday(_scope));
        // The rates read before the invoice were taken by the blank draft it replaces.
        applyInvoiceTaxRates(_draft, _tax->rates());
        // The baseline submit() compares against. It is taken after the rates are applied, so what
        // they alter in the draft here is not sent as a change of the user's.
        _loadedBody = invoiceBodyOf(_draft);
        setBusy(false);
        showDraft();
    } catch (...) {
        if (!self)
            co_return;
        // The form stays hidden: an invoice that could not be read is no empty invoice.
        _stack->setCurrentWidget(_status);
        _status->showError(std::current_exception(), [this, self] {
            if (!self)
                return;
            // Kept: the retry of a read that failed asks the backend again.
            _scope.invalidate(invoiceProvider(*_route.invoiceId));
            runForOwner(this, [self] { return self ? self->loadInvoice() : QCoro::Task<> {}; });
        });
    }
}

// Runs without setBusy(), so the form stays usable meanwhile. What the user enters before the
// reply is already in the draft, and showDraft() puts the same values back.
QCoro::Task<> InvoiceEditorScreen::loadDefaults()
{
    QPointer self(this);
    try {
        auto reading = invoiceDefaultsProvider(_route.projectId.value_or(QString()));
        const Json defaults = co_await readProviderFuture(_scope, reading);
        if (!self)
            co_return;
        applyInvoiceDefaults(_draft, defaults);
        showDraft();
    } catch (const std::exception &) {
        // A new invoice without the company's defaults starts plain.
    }
}

// Hides the form while it runs, because the client, the payer and the project field all depend on
// the answer. Success and failure meet in the same ending, which shows the form again.
QCoro::Task<> InvoiceEditorScreen::loadProject()
{
    QPointer self(this);
    setBusy(true);
    try {
        auto detail = projectDetailProvider(*_route.projectId);
        Project project = co_await readProviderFuture(_scope, detail);
        // The client is fetched separately only when the project came with a client id but no
        // client. A failure here is caught on its own, so the project is still applied.
        if (self && !project.client && !project.clientId.isEmpty()) {
            try {
                auto client = clientDetailProvider(project.clientId);
                project.client = co_await readProviderFuture(_scope, client);
            } catch (const std::exception &) {
                // The project's client is billed; its account is offered once it can be read.
            }
        }
        if (self)
            applyInvoiceProject(_draft, project, getLocalizedTitle(project, pageTexts(this)));
    } catch (const std::exception &) {
        // Without its project the invoice keeps the client and payer it has.
    }
    if (!self)
        co_return;
    // Comes before showDraft(), which reads _busyLoads to decide whether the save button is
    // enabled.
    setBusy(false);
    showDraft();
}

// Turns the order's lines into invoice lines, with a line's own discount as a line after it, and
// lays them into the draft ahead of what the user has entered.
QCoro::Task<> InvoiceEditorScreen::loadOrderLines()
{
    QPointer self(this);
    try {
        auto reading = orderInvoiceLinesProvider(*_route.orderId);
        const QList<OrderInvoiceLine> lines = co_await readProviderFuture(_scope, reading);
        if (!self)
            co_return;
        const AppLocalizations l10n = pageTexts(this);
        applyOrderLines(_draft, invoiceLinesOfOrder(lines, [&l10n](const QString &description) {
            return texts::invoiceLineDiscountOn(l10n, description);
        }));
        // Lines and totals are all that changed, so the other fields are not touched as
        // showDraft() would touch them.
        rebuildLines();
        refreshTotals();
    } catch (const std::exception &) {
        // Without the order the blank line stays for the user to fill.
    }
}

// Picks one file, uploads it and adds it to the draft. A cancelled dialog, a file that cannot be
// opened and an empty file all end quietly before the upload starts.
QCoro::Task<> InvoiceEditorScreen::pickAndUpload()
{
    QPointer self(this);
    const QString path = QFileDialog::getOpenFileName(this);
    // The dialog runs an event loop of its own, so the screen can be destroyed while it is open.
    if (!self || path.isEmpty())
        co_return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        co_return;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        co_return;
    const QString name = QFileInfo(path).fileName();
    const QString mimeType = invoiceAttachmentMimeType(name);
    // Kept as a member because showDraft() and a removal may redraw the section during the upload
    // and must still show it as running.
    _uploading = true;
    _attachments->show(_draft.attachments, true);
    try {
        const auto uploads = _scope.notifier(invoiceAttachmentUploadsProvider);
        const QString url = co_await uploads->upload(bytes, name, mimeType);
        if (!self)
            co_return;
        // The entry is added once the upload has returned its URL, so a failed upload leaves the
        // list as it was. The size is the number of bytes read.
        _draft.attachments.append(
            Json { { "name", name.toStdString() }, { "url", url.toStdString() },
                { "size", bytes.size() }, { "mime_type", mimeType.toStdString() } });
        _flow->markChanged();
    } catch (const std::exception &) {
        if (self)
            SnackBarHelper::showError(window(), texts::uploadError(pageTexts(this)));
    }
    if (!self)
        co_return;
    // Reached after success and failure alike; otherwise the section would go on showing an upload
    // that has ended.
    _uploading = false;
    _attachments->show(_draft.attachments, false);
}

// Swaps form and status area and locks saving. A plain flag is enough, with no counting, because
// loadInvoice() runs only when editing and loadProject() only for a new invoice, so the two never
// overlap.
void InvoiceEditorScreen::setBusy(bool busy)
{
    _busyLoads = busy;
    _bar->setEnabled(!busy && mayWrite() && showsMoney());
    if (busy) {
        _status->showLoading();
        _stack->setCurrentWidget(_status);
    } else {
        _stack->setCurrentWidget(_form);
    }
}

// Writes the whole draft into the widgets. It may be called again after any reply, since the
// fields hold nothing the draft lacks.
void InvoiceEditorScreen::showDraft()
{
    // Made the first time a project id is known and kept after that. It gets a copy of the
    // settings held now, but asks showsMoney() anew for each amount.
    if (_draft.projectId && !_quickBooks) {
        const std::optional<UserSettings> settings = invoiceeditorscreen::heldSettings(_scope);
        _quickBooks = new InvoiceQuickBooksNotice(
            _scope, *_draft.projectId,
            [this, settings](double amount) {
                return showsMoney() ? CurrencyFormatter::formatFromSettings(
                           LocaleCode::parse(u"en-US"_s), settings, amount)
                                    : u"***"_s;
            },
            this);
        _noticeLayout->insertWidget(0, _quickBooks);
    }
    // While this is set the text handlers return at once. Without it, filling the notes would mark
    // them as typed, and a later reply could no longer replace them.
    _filling = true;
    showClient();
    showBillTo();
    showProject();
    showTexts();
    _issue->setDate(_draft.issueDate);
    _due->setDate(_draft.dueDate);
    _attachments->show(_draft.attachments, _uploading);
    _filling = false;
    rebuildLines();
    refreshTotals();
    // The same condition as in setBusy(); a change to one belongs in the other as well.
    _bar->setEnabled(!_busyLoads && mayWrite() && showsMoney());
}

void InvoiceEditorScreen::showClient()
{
    ClientSelectorField::Args args;
    args.clientId = _draft.clientId;
    args.clientName = _draft.clientName;
    args.isRequired = true;
    // With a fixed project the client follows from it and cannot be picked separately.
    args.enabled = !_draft.projectFixed;
    args.helperText = texts::invoiceClientHelper(pageTexts(this));
    args.onChanged = [this](const std::optional<Client> &client) { chooseClient(client); };
    _client->setArgs(std::move(args));
}

// A new client can also change the payer and drop the project, so the draft is changed first and
// all three fields are then filled from it. Lines, texts and totals do not depend on the client
// here and are left alone.
void InvoiceEditorScreen::chooseClient(const std::optional<Client> &client)
{
    chooseInvoiceClient(_draft, client);
    _flow->markChanged();
    _clientError->hide();
    _filling = true;
    showClient();
    showBillTo();
    showProject();
    _filling = false;
}

void InvoiceEditorScreen::showBillTo()
{
    BillToSelectorField::Args args;
    args.billToType = _draft.billToType;
    args.clientName = _draft.clientName;
    args.accountName = _draft.billToAccountName;
    // The draft decides whether the choice is offered at all; the field and the widget's own
    // visibility both follow this one value.
    args.visible = _draft.billToShown;
    args.inCard = true;
    args.onChanged = [this](const QString &kind) {
        chooseInvoiceBillTo(_draft, kind);
        _flow->markChanged();
        // The field is the one whose signal led here: it hears its new value once that returns.
        QMetaObject::invokeMethod(
            this, [this] { showBillTo(); }, Qt::QueuedConnection);
    };
    _billTo->setArgs(std::move(args));
    _billTo->setVisible(_draft.billToShown);
}

void InvoiceEditorScreen::showProject()
{
    // A project is chosen among a client's, so the row stays hidden until there is a client.
    _projectRow->setVisible(_draft.clientId.has_value());
    if (_fixedProject) {
        invoiceeditorscreen::setTextKeepingCursor(
            _fixedProject, _draft.projectName.value_or(QString()));
        return;
    }
    ProjectSelectorField::Args args;
    args.projectId = _draft.projectId;
    args.projectName = _draft.projectName;
    args.clientId = _draft.clientId;
    args.helperText = texts::invoiceProjectHelper(pageTexts(this));
    args.onChanged = [this](const std::optional<Project> &project) {
        // Id and name are set or cleared together, so the draft never keeps the name of a project
        // that was taken away.
        _draft.projectId = project ? std::optional(project->id) : std::nullopt;
        _draft.projectName = project ? std::optional(project->name()) : std::nullopt;
        _flow->markChanged();
    };
    _project->setArgs(std::move(args));
}

void InvoiceEditorScreen::showTexts()
{
    invoiceeditorscreen::setTextKeepingCursor(_po, _draft.poNumber);
    invoiceeditorscreen::setTextKeepingCursor(_notes, _draft.notes);
    invoiceeditorscreen::setTextKeepingCursor(_terms, _draft.terms);
    invoiceeditorscreen::setTextKeepingCursor(_discount, _draft.discountText);
}

// Throws away every card and makes new ones from the draft. Nothing typed is lost, as the cards
// edit the draft's lines directly, but focus is, so this is for changes of the set of lines or
// their layout and not for typing.
void InvoiceEditorScreen::rebuildLines()
{
    // Does nothing until buildLinesCard() has made the layout the cards go into.
    if (!_linesLayout)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // A card may be the one whose signal led here: it goes once that has returned.
    for (InvoiceLineCard *card : std::as_const(_cards)) {
        card->hide();
        card->setParent(nullptr);
        card->deleteLater();
    }
    _cards.clear();
    if (_linesHeader) {
        _linesHeader->hide();
        _linesHeader->deleteLater();
        _linesHeader = nullptr;
    }
    // Before the first resize the width is unknown and the cards take the narrow form.
    const bool wide = _wide.value_or(false);
    const bool money = showsMoney();
    if (wide) {
        _linesHeader = invoiceLineItemsHeader(l10n, money);
        _linesLayout->addWidget(_linesHeader);
    }
    for (qsizetype i = 0; i < _draft.lines.size(); ++i) {
        InvoiceLineCard::Args args;
        // Callbacks hold the key because positions shift: with keys 1, 2 and 3, removing 2 moves
        // key 3 from index 2 to index 1. The line is looked up on each call, since a kept
        // reference would not survive a change of the list.
        const int key = _draft.lines.at(i).key;
        args.line = [this, key]() -> InvoiceLineDraft & {
            return *std::find_if(_draft.lines.begin(), _draft.lines.end(),
                [key](const InvoiceLineDraft &line) { return line.key == key; });
        };
        args.wide = wide;
        args.showMoney = money;
        args.currencyCode = _draft.currency;
        args.currencySymbol = AppCurrency::fromCode(_draft.currency).symbol();
        args.money = [this](double amount) { return moneyText(amount); };
        // A single remaining line gets no remove action, so the form cannot be emptied of lines
        // through its cards.
        if (_draft.lines.size() > 1) {
            args.onRemove = [this, key] {
                const auto at = std::find_if(_draft.lines.begin(), _draft.lines.end(),
                    [key](const InvoiceLineDraft &line) { return line.key == key; });
                _draft.removeLine(at - _draft.lines.begin());
                _flow->markChanged();
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        rebuildLines();
                        refreshTotals();
                    },
                    Qt::QueuedConnection);
            };
        }
        args.onChanged = [this] { linesChanged(); };
        auto *card = new InvoiceLineCard(l10n, int(i), std::move(args));
        _cards.append(card);
        _linesLayout->addWidget(card);
    }
}

// Runs as a line is edited and leaves the cards standing, so the field being typed in keeps its
// focus. The tax is worked out again first, because the totals written after it include the tax.
void InvoiceEditorScreen::linesChanged()
{
    _flow->markChanged();
    recalculateInvoiceTax(_draft);
    refreshTotals();
}

void InvoiceEditorScreen::refreshTotals()
{
    _tax->show(_draft.taxEnabled, _draft.rate, _draft.taxableSubtotal());
    // Hides the widget that holds the tax section, and with it the discount field beside it, while
    // amounts may not be seen.
    _tax->parentWidget()->setVisible(showsMoney());
    _subtotalRow->setValue(moneyText(_draft.subtotal()));
    _taxRow->setValue(moneyText(_draft.tax()));
    const double discount = _draft.discount();
    // A discount is held as a positive number and shown as a deduction: 25 appears as -25. Zero
    // stays a plain 0 and does not become minus zero.
    _discountRow->setValue(moneyText(discount > 0 ? -discount : 0));
    _totalRow->setValue(moneyText(_draft.total()));
}

// An amount in the invoice's currency and the user's language, or "***" while amounts are hidden.
QString InvoiceEditorScreen::moneyText(double amount) const
{
    if (!showsMoney())
        return u"***"_s;
    const std::optional<UserSettings> settings = invoiceeditorscreen::heldSettings(_scope);
    // Language and currency are independent: the user's locale, or en-US without settings, shapes
    // the number while the draft names the currency.
    const LocaleCode locale = LocaleCode::parse(settings ? settings->locale : u"en-US"_s);
    return CurrencyFormatter::formatWithCode(_draft.currency, locale, amount);
}

QString InvoiceEditorScreen::dateText(const QDate &date) const
{
    const DateFormatContext format = DateFormatContext::fromSettings(
        invoiceeditorscreen::heldSettings(_scope), LocaleCode::parse(u"en-US"_s));
    // The formatter takes a date with a time, so the day is passed at midnight.
    return format.formatDate(QDateTime(date, QTime(0, 0)));
}

// Editing and creating are separate rights, and with no company signed in neither is granted. It
// is read afresh on each call, so a change of rights counts at the next check.
bool InvoiceEditorScreen::mayWrite() const
{
    static const PermissionDependencies dependencies;
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    return company
        && company->hasPermission(
            isEditing() ? u"invoices.edit"_s : u"invoices.create"_s, dependencies);
}

bool InvoiceEditorScreen::showsMoney() const
{
    return _scope.read(financialVisibilityProvider);
}

void InvoiceEditorScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The lines' own width: the form's, less the page's and the card's room at both sides.
    const int room = std::min(event->size().width(), invoiceeditorscreen::kFormWidth)
        - 4 * ui::theme().spacing.lg;
    // With a large spacing of 16, a screen 1400 wide leaves 1100 - 64 = 1036 for the lines, and
    // one 900 wide leaves 836. Those numbers are measured against the card's own threshold.
    const bool wide = room >= InvoiceLineCard::kWideFrom;
    // An empty _wide equals neither true nor false, so the first resize always lays the lines out.
    // After that the cards are rebuilt only when the threshold is crossed, not at every step of a
    // drag.
    if (_wide == wide)
        return;
    _wide = wide;
    _dates->setSideBySide(wide);
    rebuildLines();
}

// Checks the fields first and the draft as a whole second, so a message about the whole invoice
// appears only once no single field is at fault.
bool InvoiceEditorScreen::maySave()
{
    bool valid = _client->validate();
    for (InvoiceLineCard *card : std::as_const(_cards))
        valid = card->validate() && valid;
    if (!valid)
        return false;
    const AppLocalizations l10n = pageTexts(this);
    // No problem becomes -1, which matches no case, so control falls through to the final return.
    // A new problem kind needs a case here, or it would pass as savable.
    switch (invoiceDraftProblem(_draft).value_or(InvoiceDraftProblem(-1))) {
    case InvoiceDraftProblem::NoLines:
        SnackBarHelper::showWarning(window(), texts::pleaseAddLineItem(l10n));
        return false;
    case InvoiceDraftProblem::NoClient:
        _clientError->show();
        SnackBarHelper::showWarning(window(), texts::pleaseSelectClient(l10n));
        return false;
    case InvoiceDraftProblem::NoBillToAccount:
        SnackBarHelper::showWarning(window(), texts::invoiceBillToAccountMissing(l10n));
        return false;
    }
    return true;
}

// Takes a snapshot of the draft and hands the saving to runAction(). Both outcomes are reported to
// _flow, which was told of the start by begin().
void InvoiceEditorScreen::submit()
{
    // begin() stands last so that it is not called when the right, the view of amounts or a
    // finished load is lacking. With amounts hidden nothing is saved, since the user could not see
    // what would be sent.
    if (!mayWrite() || !showsMoney() || _busyLoads || !_flow->begin())
        return;
    const AppLocalizations l10n = pageTexts(this);
    const auto invoices = _scope.notifier(invoiceActionsProvider);
    const Json body = invoiceBodyOf(_draft);
    // Both branches yield the saved invoice's id, so the steps after saving are shared. A
    // coroutine lambda reads its captures from the lambda object, which has to live until the task
    // ends; hence it is moved into runAction() and not called here.
    std::function<QCoro::Task<QString>()> save;
    if (isEditing()) {
        save = [invoices, id = *_route.invoiceId,
                   changes = invoiceChangesOf(_loadedBody, body)]() -> QCoro::Task<QString> {
            // With nothing changed no request is sent, and the known id is returned as if saved,
            // so the user still gets the success message.
            if (changes.empty())
                co_return id;
            const Invoice saved = co_await invoices->updateInvoice(id, changes);
            co_return saved.id;
        };
    } else {
        save = [invoices, body]() -> QCoro::Task<QString> {
            const Invoice saved = co_await invoices->createInvoice(body);
            co_return saved.id;
        };
    }
    runAction<QString>(
        this, std::move(save),
        [this, l10n, edited = isEditing()](QString savedId) {
            SnackBarHelper::showSuccess(window(),
                edited ? texts::invoiceUpdatedSuccessfully(l10n)
                       : texts::invoiceCreatedSuccessfully(l10n));
            _flow->saved(savedId, locationOf(routeids::invoices));
        },
        // The form keeps what was entered, for another try.
        [this](const std::exception_ptr &) { _flow->refused(); });
}
