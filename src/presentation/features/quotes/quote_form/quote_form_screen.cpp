/*
 * Builds the quote editor page and keeps a single QuoteEditorState behind it, which the fields
 * write into and the amounts shown are worked out from. The constructor fills the state, builds
 * the cards over it and then starts loads that bring in the project's client, tax settings and
 * defaults while the form is already usable. An edit changes the state first, then marks the save
 * flow as changed, and where amounts may move it passes through lineChanged() to refreshTotals().
 * Line rows are thrown away and built again whenever the list of lines changes, because they reach
 * their line by index. Loads check after a wait that the form still exists before they touch it.
 * submit() turns the state into a new quote or a set of changes and hands the outcome back to the
 * save flow.
 */
#include "presentation/features/quotes/quote_form/quote_form_screen.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/form_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/debug_log.h"
#include "core/utils/numbers/app_currency.h"
#include "core/utils/numbers/currency_formatter.h"
#include "core/utils/provider_future.h"
#include "core/utils/time/date_format_context.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/billing/party_tax_rate.h"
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
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/bill_to_selector_field.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/clients/quick_client_create_dialog.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/company/company_tax_rates_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/projects/stage_move/stage_move_notice.h"
#include "presentation/common/quotes/pdf/quote_pdf_export.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/team/team_member_selector_field.h"
#include "presentation/common/widgets/cards/divider_section_header.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/quotes/quote_form/catalog_quote_hint.h"
#include "presentation/features/quotes/quote_form/quote_area_chips.h"
#include "presentation/features/quotes/quote_form/quote_areas.h"
#include "presentation/features/quotes/quote_form/quote_discount_card.h"
#include "presentation/features/quotes/quote_form/quote_editor_loading.h"
#include "presentation/features/quotes/quote_form/quote_editor_saving.h"
#include "presentation/features/quotes/quote_form/quote_form_helper_lines.h"
#include "presentation/features/quotes/quote_form/quote_form_terms_card.h"
#include "presentation/features/quotes/quote_form/quote_form_totals_card.h"
#include "presentation/features/quotes/quote_form/quote_line_row.h"
#include "presentation/features/quotes/quote_form/quote_optional_items_card.h"
#include "presentation/features/quotes/quote_form/quote_totals_bar.h"
#include "presentation/features/quotes/quote_form/quote_two_up.h"
#include "presentation/features/quotes/quote_form/with_room.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "state/widgets.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/dropdown.h"
#include "ui/pickers/date_picker.h"
#include "ui/progress/circular_progress.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The widest the column of cards grows, in pixels; on a wider page the room left over goes to both
// sides.
constexpr int kFormWidth = 1100;
// Set as the name field's maximum length, so the field itself stops longer input and validate()
// has no length to check.
constexpr int kMostNameCharacters = 255;

// Takes the settings as they are held at this moment, without waiting for a load. While there are
// none the callers fall back by themselves: no currency is passed on, units are not metric, and
// amounts are written for en-US.
std::optional<UserSettings> heldSettings(state::Scope &scope)
{
    return scope.read(userSettingsProvider).valueOrNull();
}

// The tax kind of the signed-in user's current company, which names the quote's tax.
// The company's name of its sales tax, by its tax system or its country.
std::optional<QString> signedInTaxName(const AppLocalizations &l10n, state::Scope &scope)
{
    const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider);
    // Empty when nobody's company is held; refreshTotals() then writes the general word for tax
    // instead.
    return company
        ? CompanyTaxL10n::companyTaxName(l10n, company->taxKind, countryCodeOf(company->country))
        : std::nullopt;
}

// The new frame has no parent here, so the result must go into a layout, which then owns it. The
// discount, totals and terms cards are put on the page without this frame.
ui::Card *card(QWidget *content)
{
    auto *frame = new ui::Card(ui::Card::Variant::Outlined);
    frame->contentLayout()->addWidget(content);
    return frame;
}

} // namespace

// The order matters: the state is filled first because the builders read it, the page is built
// next because the loads write to its widgets, and the loads start last. They wait separately and
// can end in any order, so none may count on another having finished.
QuoteFormScreen::QuoteFormScreen(state::Scope &scope, std::optional<QString> projectId,
    std::optional<Quote> quote, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _quote(std::move(quote))
{
    setObjectName(u"quoteFormScreen"_s);
    const std::optional<UserSettings> settings = heldSettings(scope);
    const bool metric = settings && settings->measurementUnit == u"metric"_s;
    _state = quoteEditorStateFor(_quote, projectId,
        settings ? std::optional(settings->currency) : std::nullopt, metric, userNow(scope));
    // Needs _state filled, since the fields take their first texts from it, and must come before
    // the loads below, which use pointers it sets.
    buildPage();
    // Hiding money amounts reaches the open editor: the rows and totals are shown again.
    _moneyShown = state::watch(scope, financialVisibilityProvider, this, [this](const auto &) {
        // The rows are given the visibility as a plain value when they are made, so a change
        // reaches them by building them again; refreshTotals() reads it afresh by itself.
        rebuildLines();
        refreshTotals();
    });
    // Becomes null when the form is destroyed. The tasks below look at it before they call a
    // member, and give back an empty task when the form is gone.
    QPointer self(this);
    // Runs for new and edited quotes alike, as whom the project bills is needed to fill the client
    // and bill-to fields in both.
    if (_state.projectId)
        runForOwner(this, [self, id = *_state.projectId] {
            return self ? self->loadProjectBillTo(id) : QCoro::Task<> {};
        });
    // Left out for an edited quote, whose stored discount and payment terms would otherwise be
    // replaced by the client's defaults.
    if (!_quote && _state.projectId)
        runForOwner(this, [self, id = *_state.projectId] {
            return self ? self->loadProjectDefaults(id) : QCoro::Task<> {};
        });
    runForOwner(this, [self] { return self ? self->loadCompanyTaxes() : QCoro::Task<> {}; });
    if (!_quote)
        runForOwner(this, [self] { return self ? self->loadExpiryDefault() : QCoro::Task<> {}; });
    // The company's rates are looked up by its id, so without a current company this load is not
    // started and the state keeps the tax defaults it was built with.
    if (const std::optional<QString> companyId = scope.read(currentCompanyIdProvider)) {
        runForOwner(this, [self, id = *companyId] {
            return self ? self->loadDefaultTaxRate(id) : QCoro::Task<> {};
        });
    }
}

void QuoteFormScreen::buildPage()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // The save flow comes first: the fields built below report their edits to it.
    auto *bar = new SaveButtonBar([this] { submit(); }, false, texts::save(l10n));
    bar->setObjectName(u"quoteFormSaveBar"_s);
    bar->button()->setObjectName(u"quoteFormSave"_s);
    _flow = new FormSaveFlow(*this, *bar, [this] { return maySave(); });

    auto *content = new QWidget;
    content->setObjectName(u"quoteFormContent"_s);
    content->setMaximumWidth(kFormWidth);
    // A braced list is evaluated from left to right, so the cards are built in the order they are
    // shown. Among them they set _areaChips, _linesLayout, _discountCard, _totalsCard and
    // _termsCard, which rebuildLines() and refreshTotals() use without a check; both are therefore
    // called at the end of this method.
    QVBoxLayout *column = ui::column(content, theme.spacing.lg,
        { card(buildPartiesCard()), card(buildLinesCard()), card(buildOptionalItemsCard()),
            buildDiscountCard(), buildTotalsCard(), buildTermsCard() });
    // A new quote gets no status field and keeps the status its state began with.
    if (isEditing())
        column->addWidget(card(buildStatusCard()));
    column->addWidget(card(buildNotesCard()));
    column->addSpacing(theme.spacing.xxl);
    column->addStretch();

    // The page's room around the cards, more at the sides once the page is wider than the form.
    auto *centred = new QWidget;
    QHBoxLayout *row = ui::row(
        centred, 0, {}, { theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg });
    // The empty stretches weigh 0 and the form weighs 1, so the form takes the whole width until
    // it reaches its maximum; after that the rest is split between the two sides. With 1400 pixels
    // inside the margins the form gets 1100 and each side 150.
    row->addStretch();
    row->addWidget(content, 1);
    row->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"quoteFormScroll"_s);
    // Lets the inner widget follow the width of the view, which the centring above depends on.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(centred);

    auto *page = new QWidget;
    QVBoxLayout *pageColumn = ui::column(page, 0,
        { formTitleBar(
            isEditing() ? texts::editQuote(l10n) : texts::newQuote(l10n), u"quoteFormTitle"_s) });
    pageColumn->addWidget(scroll, 1);
    // Placed under the scroll area rather than in it, so the total and the save button stay in
    // view while the cards scroll.
    _totalsBar = new QuoteTotalsBar(texts::total(l10n), bar);
    pageColumn->addWidget(_totalsBar);
    // The shortcut goes through the same submit() as the button, so both meet the same checks.
    ui::column(this, 0, { new FormShortcutsWrapper(page, { .onSave = [this] { submit(); } }) });
    // The first fill of the rows and amounts; from here on the edits and the loads keep them up to
    // date.
    rebuildLines();
    refreshTotals();
}

QWidget *QuoteFormScreen::buildPartiesCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new DividerSectionHeader(texts::quoteDetails(l10n)));
    layout->addSpacing(ui::theme().spacing.sm);
    ProjectSelectorField::Args projectArgs;
    projectArgs.projectId = _state.projectId;
    projectArgs.helperText = texts::quoteWithoutProjectHelper(l10n);
    projectArgs.onChanged = [this](const std::optional<Project> &project) {
        onProjectChanged(project ? std::optional(project->id) : std::nullopt);
    };
    _project = new ProjectSelectorField(_scope, l10n, projectArgs);
    _project->setObjectName(u"quoteFormProject"_s);
    layout->addWidget(new QuoteTwoUp(buildClientField(), _project));
    layout->addSpacing(ui::theme().spacing.lg);
    _name = AppFormField::name(
        texts::quoteName(l10n), [] { return QString(); }, [](const QString &) { return QString(); },
        {});
    _name->setObjectName(u"quoteFormName"_s);
    _name->setHelperText(texts::quoteNameHelper(l10n));
    _name->setHelperMaxLines(kQuoteFormHelperLines);
    _name->lineEdit()->setMaxLength(kMostNameCharacters);
    // The text is set before the signal is connected, so showing a stored name does not count as
    // an edit. A field filled after its connection would mark the form as changed on opening.
    _name->setText(_state.nameText);
    connect(_name, &ui::TextField::textChanged, this, [this](const QString &text) {
        _state.nameText = text;
        _flow->markChanged();
    });
    layout->addWidget(_name);
    layout->addWidget(buildBillTo());
    layout->addSpacing(ui::theme().spacing.lg);
    // Without a current company there is no team to choose from and the pair is not built, which
    // is why refreshTeamPair() checks both pointers.
    if (const std::optional<QString> companyId = _scope.read(currentCompanyIdProvider)) {
        layout->addWidget(buildTeamPair(*companyId));
        layout->addSpacing(ui::theme().spacing.lg);
    }
    layout->addWidget(buildValidUntilField());
    return box;
}

// The client selector while no project is chosen, else the project's client, read-only.
QWidget *QuoteFormScreen::buildClientField()
{
    const AppLocalizations l10n = pageTexts(this);
    _client = new ClientSelectorField(_scope, l10n, {});
    _client->setObjectName(u"quoteFormClient"_s);
    refreshClientSelector();
    _clientError = new QLabel(texts::pleaseSelectClient(l10n));
    _clientError->setObjectName(u"quoteFormClientError"_s);
    _clientError->hide();
    _projectClient = new ui::TextField(texts::client(l10n));
    _projectClient->setObjectName(u"quoteFormProjectClient"_s);
    _projectClient->setHelperText(texts::clientFromProjectHelper(l10n));
    _projectClient->setHelperMaxLines(kQuoteFormHelperLines);
    _projectClient->setPrefixIcon(u"person"_s);
    _projectClient->lineEdit()->setReadOnly(true);
    _projectClient->setEnabled(false);
    auto *client = new QWidget;
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_client);
    column->addWidget(_clientError);
    column->addWidget(_projectClient);
    // Called once the selector, the error and the read-only field all exist, as it sets the
    // visibility of the two fields and may hide the error.
    refreshClientField();
    return client;
}

// Hands the selector a full new set of arguments from the state, so it must be called after the
// client in the state was changed from outside the selector, as createNewClient() and
// loadProjectBillTo() do.
void QuoteFormScreen::refreshClientSelector()
{
    ClientSelectorField::Args args;
    args.clientId = _state.clientId;
    args.clientName = _state.clientName;
    args.onChanged = [this](const std::optional<Client> &client) { chooseClient(client); };
    QPointer self(this);
    args.onCreateNew = [this, self] {
        runForOwner(this, [self] { return self ? self->createNewClient({}) : QCoro::Task<> {}; });
    };
    args.onCreateWithQuery = [this, self](const QString &query) {
        runForOwner(
            this, [self, query] { return self ? self->createNewClient(query) : QCoro::Task<> {}; });
    };
    _client->setArgs(std::move(args));
}

void QuoteFormScreen::chooseClient(const std::optional<Client> &client)
{
    // The id and name are set or emptied together; a name left from an earlier client would
    // otherwise be shown beside the new id.
    _state.clientId = client ? std::optional(client->id) : std::nullopt;
    _state.clientName = client ? std::optional(client->name) : std::nullopt;
    _flow->markChanged();
    // The message stays away until the next validate(), which decides again from the state.
    _clientError->hide();
}

// The query is taken by value because the coroutine goes on after its caller has returned, when a
// reference could point at a string already gone.
QCoro::Task<> QuoteFormScreen::createNewClient(QString query)
{
    QPointer self(this);
    auto asking = QuickClientCreateDialog::show(this, _scope, { .query = query });
    const std::optional<Client> client = co_await std::move(asking);
    // While the dialog was open the form may have been destroyed, or the user may have left
    // without making a client. In both cases nothing is changed and an earlier choice stands.
    if (!self || !client)
        co_return;
    chooseClient(client);
    refreshClientSelector();
}

void QuoteFormScreen::refreshClientField()
{
    // The project decides which of the two fields is seen, so they are never shown together. The
    // error belongs to the selector and goes with it, since a project makes a chosen client
    // unnecessary.
    const bool fromProject = _state.projectId.has_value();
    _client->setVisible(!fromProject);
    if (fromProject)
        _clientError->hide();
    _projectClient->setVisible(fromProject);
    // A missing name is read as an empty one first, so the name itself is taken out of the
    // optional only when it is there; otherwise a dash is shown, as while the project's client is
    // still loading.
    _projectClient->setText(
        _state.billToClientName.value_or(QString()).isEmpty() ? u"—"_s : *_state.billToClientName);
}

// Whom the quote is billed to, offered while the project's client can be billed through an
// account.
QWidget *QuoteFormScreen::buildBillTo()
{
    _billTo = new BillToSelectorField(pageTexts(this), { .visible = false });
    _billTo->setObjectName(u"quoteFormBillTo"_s);
    // The spacing is part of the box, so hiding the box removes the field and its gap together and
    // leaves no hole in the card.
    _billToBox = withRoom(_billTo, ui::theme().spacing.lg, 0);
    refreshBillTo();
    return _billToBox;
}

void QuoteFormScreen::refreshBillTo()
{
    BillToSelectorField::Args args;
    args.billToType = _state.billToType;
    args.clientName = _state.billToClientName;
    args.accountName = _state.billToAccountName;
    args.visible = _state.hasBillToAccount;
    args.inCard = true;
    args.onChanged = [this](const QString &type) {
        _state.billToType = type;
        _flow->markChanged();
        refreshBillTo();
        // Billing to an account needs the account's id. If "account" is chosen while the id is
        // missing or empty and a project is set, the project's billing details are read again;
        // with any other type, with an id already held, or without a project there is nothing to
        // fetch.
        if (type != u"account"_s || !_state.billToAccountId.value_or(QString()).isEmpty()
            || !_state.projectId)
            return;
        QPointer self(this);
        runForOwner(this, [self, id = *_state.projectId] {
            return self ? self->loadProjectBillTo(id) : QCoro::Task<> {};
        });
    };
    _billTo->setArgs(std::move(args));
    _billToBox->setVisible(_state.hasBillToAccount);
}

// The salesperson and the manager responsible for the job, each of the company's team or none.
QWidget *QuoteFormScreen::buildTeamPair(const QString &companyId)
{
    const AppLocalizations l10n = pageTexts(this);
    // A pointer to the state's member lets one builder serve both selectors. The change handler
    // keeps its own copy of that pointer, as it runs long after this method has returned.
    const auto member = [&](const QString &name, const QString &label,
                            std::optional<QString> QuoteEditorState::*field) {
        TeamMemberSelectorField::Args args;
        args.companyId = companyId;
        args.selectedUserId = _state.*field;
        args.allowUnassigned = true;
        args.label = label;
        args.onChanged = [this, field](const std::optional<QString> &userId) {
            _state.*field = userId;
            _flow->markChanged();
            refreshTeamPair();
        };
        auto *selector = new TeamMemberSelectorField(_scope, l10n, std::move(args));
        selector->setObjectName(name);
        return selector;
    };
    _salesperson = member(
        u"quoteFormSalesperson"_s, texts::salesperson(l10n), &QuoteEditorState::salespersonId);
    _manager = member(u"quoteFormManager"_s, texts::responsibleProjectManager(l10n),
        &QuoteEditorState::assignedTo);
    return new QuoteTwoUp(_salesperson, _manager);
}

// The fields show the people to be saved: those picked, and those a project brought in after the
// fields were made.
void QuoteFormScreen::refreshTeamPair()
{
    if (_salesperson)
        _salesperson->setSelectedUserId(_state.salespersonId);
    if (_manager)
        _manager->setSelectedUserId(_state.assignedTo);
}

QWidget *QuoteFormScreen::buildValidUntilField()
{
    const AppLocalizations l10n = pageTexts(this);
    _validUntil = new PickerOpeningField(texts::validUntil(l10n));
    _validUntil->setObjectName(u"quoteFormValidUntil"_s);
    _validUntil->setHelperText(texts::quoteValidUntilHelper(l10n));
    _validUntil->setHelperMaxLines(kQuoteFormHelperLines);
    _validUntil->setSuffixIcon(u"calendar_today"_s);
    // The field and its calendar icon send different signals; both lead to the same picker.
    connect(
        _validUntil, &PickerOpeningField::pickRequested, this, &QuoteFormScreen::pickValidUntil);
    connect(
        _validUntil, &ui::FieldFrame::suffixIconClicked, this, &QuoteFormScreen::pickValidUntil);
    showValidUntil();
    return _validUntil;
}

void QuoteFormScreen::showValidUntil()
{
    const AppLocalizations l10n = pageTexts(this);
    // The day in the order of the page's language: "3 de fev. de 2027", "Feb 3, 2027".
    _validUntil->setText(_state.validUntil
            ? DateFormatContext::fromLocale(LocaleCode::parse(l10n.languageCode()))
                  .formatMediumDate(_state.validUntil->toLocal().toQDateTime())
            : texts::selectDate(l10n));
}

// From today to a year ahead, starting on the date held or 30 days from now.
void QuoteFormScreen::pickValidUntil()
{
    const AppLocalizations l10n = pageTexts(this);
    const QDate today = userToday(_scope);
    // A held date is turned to local time before its day is taken, so the picker opens on the same
    // day the field shows.
    const QDate initial
        = _state.validUntil ? _state.validUntil->toLocal().toQDateTime().date() : today.addDays(30);
    auto *picker = new ui::DatePicker(
        { texts::validUntil(l10n), texts::confirm(l10n), texts::cancel(l10n) }, initial, this);
    picker->setObjectName(u"quoteFormValidUntilPicker"_s);
    picker->setRange(today, today.addDays(365));
    // open() returns at once, so the answer arrives through the finished signal, and the dialog
    // frees itself after closing. A cancelled dialog leaves the held date as it was.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::finished, this, [this, picker](int result) {
        if (result != QDialog::Accepted)
            return;
        // The chosen day is kept as its local midnight. Qt counts in milliseconds and the state's
        // type in microseconds, hence the factor: 5 ms after the epoch becomes 5000.
        _state.validUntil = DateTime::fromMicrosecondsSinceEpoch(
            QDateTime(picker->selectedDate(), QTime(0, 0)).toMSecsSinceEpoch() * 1000, false);
        _flow->markChanged();
        showValidUntil();
    });
    picker->open();
}

// Shown while editing: the quote's status, each written with a capital first letter.
QWidget *QuoteFormScreen::buildStatusCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    auto *title = new QLabel(texts::status(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    column->addWidget(title);
    auto *status = new ui::Dropdown(texts::status(l10n));
    status->setObjectName(u"quoteFormStatus"_s);
    // The item carries the status as a number beside its label, so the handler below reads the
    // value back without depending on the text or the order of the list.
    for (const auto &[value, name] : kQuoteStatusNames) {
        QString label = QString::fromLatin1(name);
        // Changes the first letter and leaves the rest, so "draft" would read "Draft". The name
        // must not be empty, as its first character is written to.
        label[0] = label[0].toUpper();
        status->addItem(label, int(value));
        // The item just added is the last one, so its index is the count less one: after the third
        // item that is 2. The choice is made before the signal is connected and so does not mark
        // the form as changed.
        if (value == _state.status)
            status->setCurrentIndex(status->comboBox()->count() - 1);
    }
    connect(status, &ui::Dropdown::currentIndexChanged, this, [this, status](int) {
        _state.status = QuoteStatus(status->currentValue().toInt());
        _flow->markChanged();
    });
    column->addWidget(status);
    return box;
}

QWidget *QuoteFormScreen::buildNotesCard()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *notes = new ui::TextArea(texts::notes(l10n), 4);
    notes->setObjectName(u"quoteFormNotes"_s);
    notes->setHelperText(texts::quoteNotesHelper(l10n));
    notes->setHelperMaxLines(kQuoteFormHelperLines);
    notes->setLabelOnFirstLine(true);
    notes->setText(_state.notesText);
    connect(notes, &ui::TextArea::textChanged, this, [this](const QString &text) {
        _state.notesText = text;
        _flow->markChanged();
    });
    return notes;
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
    heading->setSpacing(0);
    heading->addWidget(title);
    _projectLoading = new ui::CircularProgress;
    _projectLoading->setObjectName(u"quoteFormProjectLoading"_s);
    _projectLoading->setDiameter(20);
    _projectLoading->setStrokeWidth(2);
    // Hidden until loadProjectDefaults() shows it, and hidden again when that load ends, whether
    // it worked or failed.
    _projectLoading->hide();
    heading->addSpacing(ui::theme().spacing.md);
    heading->addWidget(_projectLoading);
    heading->addStretch(1);
    // The export is given the stored quote's id and nothing from the editor's state, so it is
    // offered only for a quote that was already stored.
    if (_quote) {
        auto *exportPdf = new ui::Button(texts::exportPdf(l10n), ui::Button::Variant::Outlined);
        exportPdf->setObjectName(u"quoteFormExportPdf"_s);
        exportPdf->setIconName(u"picture_as_pdf"_s);
        connect(exportPdf, &ui::Button::clicked, this, [this] {
            runForOwner(this, [this] { return exportQuotePdf(this, _scope, _quote->id); });
        });
        heading->addWidget(exportPdf);
        heading->addSpacing(ui::theme().spacing.sm);
    }
    auto *add = new ui::Button(texts::addItem(l10n), ui::Button::Variant::Text);
    add->setObjectName(u"quoteFormAddLine"_s);
    add->setIconName(u"add"_s);
    // The line goes into the state first, then gets its row, and lineChanged() comes last so that
    // the new row shows the tax rate filled in for it.
    connect(add, &ui::Button::clicked, this, [this] {
        _state.addLineItem();
        rebuildLines();
        lineChanged();
    });
    heading->addWidget(add);
    layout->addLayout(heading);
    // Decided once while the page is built. The project is asked for through a function, so the
    // hint sees a project chosen later.
    if (!_quote && !_state.drawingDriven)
        layout->addWidget(new CatalogQuoteHint([this] { return _state.projectId; }, box));
    // The state is handed over as a function that returns the form's own object, so the chips edit
    // what will be saved and not a copy. The rows are built again afterwards because they were
    // given the list of areas as a value.
    _areaChips = new QuoteAreaChips([this]() -> QuoteEditorState & { return _state; },
        [this] {
            _flow->markChanged();
            rebuildLines();
        });
    layout->addWidget(_areaChips);
    layout->addSpacing(ui::theme().spacing.md);
    _linesLayout = new QVBoxLayout;
    _linesLayout->setSpacing(ui::theme().spacing.lg);
    layout->addLayout(_linesLayout);
    return box;
}

QWidget *QuoteFormScreen::buildOptionalItemsCard()
{
    // The handlers use _optionalItems, which is set at the end of this method; that works because
    // they run on the user's actions, after the card was made. They mark the form as changed and
    // leave the totals alone.
    QuoteOptionalItemsCard::Args args;
    args.items = [this]() -> QList<OptionalItemDraft> & { return _state.optionalItems; };
    args.onAdd = [this] {
        _state.optionalItems.append(OptionalItemDraft::make());
        _flow->markChanged();
        _optionalItems->refresh();
    };
    args.onRemove = [this](int index) {
        _state.optionalItems.removeAt(index);
        _flow->markChanged();
        _optionalItems->refresh();
    };
    args.onChanged = [this] { _flow->markChanged(); };
    // Worked out once, from the currency the state holds while the page is being built.
    args.currencySymbol = AppCurrency::fromCode(_state.currency).symbol();
    _optionalItems = new QuoteOptionalItemsCard(std::move(args), this);
    return _optionalItems;
}

QWidget *QuoteFormScreen::buildTermsCard()
{
    QuoteFormTermsCard::Args args;
    args.state = [this]() -> QuoteEditorState & { return _state; };
    args.money = [this](double amount) { return moneyText(amount); };
    args.showMoney = [this] { return _scope.read(financialVisibilityProvider); };
    args.today = [this] { return userToday(_scope); };
    // Two ways back from the card: a plain edit only marks the form as changed, while a deposit
    // change goes through lineChanged(), because the deposit and balance are part of the totals
    // handed round there.
    args.onEdited = [this] { _flow->markChanged(); };
    args.onDepositChanged = [this] { lineChanged(); };
    _termsCard = new QuoteFormTermsCard(pageTexts(this), std::move(args));
    return _termsCard;
}

QWidget *QuoteFormScreen::buildDiscountCard()
{
    // A discount edit takes the same path as a line edit, since it can move the tax, the total and
    // the deposit along with itself.
    _discountCard = new QuoteDiscountCard(
        pageTexts(this), [this]() -> QuoteEditorState & { return _state; },
        [this] { lineChanged(); });
    return _discountCard;
}

QWidget *QuoteFormScreen::buildTotalsCard()
{
    QuoteFormTotalsCard::Args args;
    args.state = [this]() -> QuoteEditorState & { return _state; };
    // The rate is not stored on the lines here, so the rows stay as they are and only the amounts
    // are worked out again.
    args.onTaxRateChanged = [this] {
        _flow->markChanged();
        refreshTotals();
    };
    args.onInstallationToggled = [this] {
        // The rows hold indexes into the list of lines, so they are made anew before lineChanged()
        // refreshes their tax; in the other order it would ask old rows about lines that may have
        // moved or gone.
        rebuildLines();
        lineChanged();
    };
    args.onCategoryTaxed = [this] { lineChanged(); };
    _totalsCard = new QuoteFormTotalsCard(pageTexts(this), std::move(args));
    return _totalsCard;
}

void QuoteFormScreen::rebuildLines()
{
    const AppLocalizations l10n = pageTexts(this);
    // A row may be the one whose signal led here: it goes once that has returned.
    for (QuoteLineRow *row : std::as_const(_rows)) {
        // Leaving the parent takes the row off the page at once, while deleteLater() keeps the
        // object, and the handler stored in it, alive until control is back in the event loop.
        row->setParent(nullptr);
        row->deleteLater();
    }
    // The list is emptied before new rows are added, so its positions match those of the lines,
    // and a later refreshTax() does not reach a row on its way out.
    _rows.clear();
    _areaChips->refresh();
    const QStringList areas = quoteAreas(_state);
    for (qsizetype i = 0; i < _state.lineItems.size(); ++i) {
        QuoteLineRow::Args args;
        // The line is looked up by index at each use. A stored reference would be lost when the
        // list grows and moves its elements. The index holds only until lines are added or taken
        // out, so such a change must be followed by rebuildLines().
        args.line = [this, i]() -> QuoteEditorLine & { return _state.lineItems[i]; };
        args.currency = _state.currency;
        args.metric = _state.useMetric;
        // Agrees with the rule in the state that the last line stays, so a lone row offers no
        // removal.
        args.removable = _state.lineItems.size() > 1;
        args.taxesEnabled = _state.taxesEnabled();
        args.showMoney = _scope.read(financialVisibilityProvider);
        args.money = [this](double amount) { return moneyText(amount); };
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
        // An area has no part in any amount, so the form is marked as changed and the rows are
        // rebuilt without working out the totals.
        args.onAreaChosen = [this, i](const std::optional<QString> &area) {
            _state.lineItems[i].areaName = area;
            _flow->markChanged();
            rebuildLines();
        };
        auto *row = new QuoteLineRow(l10n, int(i), std::move(args));
        _rows.append(row);
        _linesLayout->addWidget(row);
    }
    // Which lines exist bears on the installation switch, so the card is refreshed with every
    // rebuild. _totalsCard must therefore exist before the first one.
    _totalsCard->refreshInstallation();
}

// The common path for edits that can move an amount. Missing rates are filled in first, because
// the rows and the totals that follow read the rates from the lines; the other way round they
// would show the tax from before the edit.
void QuoteFormScreen::lineChanged()
{
    _flow->markChanged();
    _state.fillMissingTaxRates();
    for (QuoteLineRow *row : std::as_const(_rows))
        row->refreshTax();
    refreshTotals();
}

void QuoteFormScreen::refreshTotals()
{
    const auto money = [this](double amount) { return moneyText(amount); };
    const bool showMoney = _scope.read(financialVisibilityProvider);
    // Read once and passed to the cards and the bar, so they show figures from the same moment,
    // and the lines are not gone through again for each amount.
    const QuoteEditorTotals totals = _state.totals();
    // The minus sign is added only while amounts are shown, so a hidden discount reads "***" and
    // not "-***".
    const QString discount = (showMoney ? u"-"_s : QString()) + money(totals.generalDiscount);
    const AppLocalizations l10n = pageTexts(this);
    const QString taxName = signedInTaxName(l10n, _scope).value_or(texts::tax(l10n));
    _discountCard->showDiscount(discount, totals.generalDiscount > 0);
    _totalsCard->refresh(totals, money, discount, taxName);
    // The subtotal as the card and the document show it, the discount taken off it between.
    QStringList figures { texts::subtotal(l10n) + u' ' + money(totals.subtotalAfterItemDiscounts) };
    // A quote without a discount leaves this figure out. With a subtotal of 1000, a discount of
    // 100 and tax of 90, the bar lists 1000, -100 and 90, and the total beside them is 990.
    if (totals.generalDiscount > 0)
        figures.append(texts::discount(l10n) + u' ' + discount);
    figures.append(taxName + u' ' + money(totals.tax));
    _totalsBar->setFigures(figures.join(u"   ·   "_s), money(totals.total));
    _termsCard->refresh(totals);
}

// An amount in the quote's currency and the user's locale, or "***" while amounts are hidden.
QString QuoteFormScreen::moneyText(double amount) const
{
    // Checked here as well, because the rows and the terms card are handed this method as a
    // function and would otherwise have to hide the amount themselves.
    if (!_scope.read(financialVisibilityProvider))
        return u"***"_s;
    const std::optional<UserSettings> settings = heldSettings(_scope);
    const LocaleCode locale = LocaleCode::parse(settings ? settings->locale : u"en-US"_s);
    return CurrencyFormatter::formatWithCode(_state.currency, locale, amount);
}

void QuoteFormScreen::onProjectChanged(const std::optional<QString> &projectId)
{
    _flow->markChanged();
    // Updates the state and answers whether the new project's details must be fetched. It may say
    // yes only when a project was given, as the id is taken out of the optional below without
    // another check.
    const bool load = changeProject(_state, projectId);
    // Shown before the load starts, so the fields already follow the new choice while the project
    // is being read, or if reading it fails.
    refreshClientField();
    refreshBillTo();
    if (!load)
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
        // Some projects come with their client and some with just its id; the second kind costs
        // another read. With neither, the details are applied without a client.
        if (!client && !project.clientId.isEmpty()) {
            auto clientDetail = clientDetailProvider(project.clientId);
            client = co_await readProviderFuture(_scope, clientDetail);
        }
        if (!self)
            co_return;
        // The last argument tells a new quote from an edited one. The refreshes after it cover the
        // people, the client and the bill-to choice, so that the fields follow whatever was
        // written to the state.
        applyProjectBillTo(_state, project, client, !isEditing());
        refreshTeamPair();
        refreshClientSelector();
        refreshClientField();
        refreshBillTo();
    } catch (const std::exception &error) {
        debugLog(u"Error loading project bill-to info: "_s + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<> QuoteFormScreen::loadProjectDefaults(QString projectId)
{
    QPointer self(this);
    // Shown before the first wait and hidden after the last, so it covers the project and the
    // client's defaults as one load.
    _projectLoading->show();
    try {
        auto detail = projectDetailProvider(projectId);
        const Project project = co_await readProviderFuture(_scope, detail);
        if (self && !project.clientId.isEmpty()) {
            auto loading = loadClientDefaults(project.clientId);
            co_await std::move(loading);
        }
    } catch (const std::exception &error) {
        debugLog(u"Error loading project: "_s + QString::fromUtf8(error.what()));
    }
    // Reached after success and failure alike, so a project that could not be read still leaves
    // the form without a spinner and with a line to fill in.
    if (!self)
        co_return;
    _projectLoading->hide();
    if (_state.lineItems.isEmpty()) {
        _state.addLineItem();
        rebuildLines();
    }
    refreshTotals();
}

// The client's discount, else its account's, and the account's payment terms.
QCoro::Task<> QuoteFormScreen::loadClientDefaults(QString clientId)
{
    QPointer self(this);
    try {
        auto clientDetail = clientDetailProvider(clientId);
        const Client client = co_await readProviderFuture(_scope, clientDetail);
        if (!self)
            co_return;
        std::optional<Account> account;
        if (!client.accountId.value_or(QString()).isEmpty()) {
            // The account has its own handler so that failing to read it does not lose the client:
            // the client's discount is still applied and the account's values are passed as
            // missing.
            try {
                auto accountDetail = accountDetailProvider(*client.accountId);
                account = co_await readProviderFuture(_scope, accountDetail);
            } catch (const std::exception &error) {
                debugLog(u"Could not load account defaults: "_s + QString::fromUtf8(error.what()));
            }
        }
        if (!self)
            co_return;
        applyClientDefaults(_state, client.discountPercentage,
            account ? account->discountPercentage : std::nullopt,
            account ? account->paymentTerms : std::nullopt);
        // The cards read the state again here, but the amounts are not worked out in this method;
        // loadProjectDefaults(), which waits for it, does so at its end.
        _discountCard->showState();
        _termsCard->showState();
    } catch (const std::exception &error) {
        debugLog(u"Could not load client defaults: "_s + QString::fromUtf8(error.what()));
    }
}

// A new quote expires after the company's days for quotes, unless a date was picked already.
QCoro::Task<> QuoteFormScreen::loadExpiryDefault()
{
    QPointer self(this);
    try {
        const std::optional<PricingSettings> pricing
            = co_await readProviderFuture(_scope, pricingSettingsProvider);
        // Missing settings count as 0 days, and 0 or less means no expiry date is set.
        const qint64 days = pricing ? pricing->quoteExpirationDays : 0;
        // The date is looked at after the wait and not before it, because the user may have picked
        // one in the meantime, and that one stands.
        if (!self || days <= 0 || _state.validUntil)
            co_return;
        // Counted from the current moment, so with 15 days the quote ends 15 days from now at the
        // same time of day, unlike a picked date, which is kept as midnight. The form is not
        // marked as changed, since nobody edited it.
        _state.validUntil = DateTime::fromMicrosecondsSinceEpoch(
            userNow(_scope).addDays(days).toMSecsSinceEpoch() * 1000, false);
        showValidUntil();
    } catch (const std::exception &) {
        // Without the settings the quote keeps no expiry date.
    }
}

// Which lines the company taxes by default, and the rate a quote for its party takes among the
// company's rates: the one the account names, else the one of the party's state, else the
// company's default of its pricing settings.
QCoro::Task<> QuoteFormScreen::loadDefaultTaxRate(QString companyId)
{
    QPointer self(this);
    InvoiceSettings invoice;
    // The invoice settings and the rate are read in separate blocks, so that failing at one does
    // not stop the other.
    try {
        invoice = co_await readProviderFuture(_scope, invoiceSettingsProvider);
    } catch (const std::exception &) {
        // The usual defaults: material lines are taxed, the others are not.
    }
    if (!self)
        co_return;
    std::optional<double> rate;
    try {
        const std::optional<PricingSettings> pricing
            = co_await readProviderFuture(_scope, pricingSettingsProvider);
        if (!self)
            co_return;
        TaxParty party = co_await taxParty();
        if (!self)
            co_return;
        // Set after taxParty() has returned, as that method knows the account's rate and the
        // states but not the company's pricing settings.
        party.defaultRateId = pricing ? pricing->defaultTaxRateId : std::nullopt;
        auto companyRates = companyTaxRatesProvider(companyId);
        const QList<TaxRate> rates = co_await readProviderFuture(_scope, companyRates);
        if (const std::optional<TaxRate> found = partyTaxRate(rates, party))
            rate = found->taxPercentage;
    } catch (const std::exception &error) {
        debugLog(u"Could not load default tax rate: "_s + QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    // Runs even when no rate was found or reading it failed: the rate is then passed as missing,
    // while the choice of which lines are taxed still takes effect.
    applyDefaultTaxRate(
        _state, rate, invoice.taxAllLineItems, invoice.taxMaterialLineItems, !isEditing());
    for (QuoteLineRow *row : std::as_const(_rows))
        row->refreshTax();
    refreshTotals();
}

// Whom the quote is for: the edited quote's client and account, or the client of the project a
// new quote is made for, with the client's account. What cannot be read is left out.
QCoro::Task<TaxParty> QuoteFormScreen::taxParty()
{
    QPointer self(this);
    TaxParty party;
    std::optional<QString> clientId = _quote ? _quote->clientId : std::nullopt;
    std::optional<QString> accountId = _quote ? _quote->billToAccountId : std::nullopt;
    try {
        // An edited quote with its own client does not need the project; one without a client
        // falls back to the project's.
        if (!clientId && _state.projectId) {
            auto detail = projectDetailProvider(*_state.projectId);
            const Project project = co_await readProviderFuture(_scope, detail);
            if (!project.clientId.isEmpty())
                clientId = project.clientId;
        }
        std::optional<Client> client;
        // The form may have gone during the wait above. The reads are then skipped rather than
        // broken off, and the party is returned as far as it was filled.
        if (self && clientId && !clientId->isEmpty()) {
            auto clientDetail = clientDetailProvider(*clientId);
            client = co_await readProviderFuture(_scope, clientDetail);
            // The account the quote is billed to comes before the client's own one, which is used
            // only when the quote names none.
            if (!accountId || accountId->isEmpty())
                accountId = client->accountId;
        }
        if (self && accountId && !accountId->isEmpty()) {
            auto accountDetail = accountDetailProvider(*accountId);
            const Account account = co_await readProviderFuture(_scope, accountDetail);
            party.accountRateId = account.defaultTaxRateId;
            // The account's state goes into the list ahead of the client's. A missing state is
            // added as an empty string.
            party.states << account.state.value_or(QString());
        }
        if (client)
            party.states << client->state.value_or(QString());
    } catch (const std::exception &error) {
        debugLog(u"Could not load the quote's party: "_s + QString::fromUtf8(error.what()));
    }
    co_return party;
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
        // Taken before the company is replaced, because taxesEnabled() answers from the state and
        // could not be compared with its earlier answer afterwards.
        const bool taxedByLine = _state.taxesEnabled();
        _state.company = company;
        // Lines that became taxable with these settings get their rate now, before the rows and
        // totals below read it.
        _state.fillMissingTaxRates();
        // Whether the lines show their tax is the company's choice.
        if (taxedByLine != _state.taxesEnabled())
            rebuildLines();
        for (QuoteLineRow *row : std::as_const(_rows))
            row->refreshTax();
        refreshTotals();
    } catch (const std::exception &error) {
        debugLog(
            u"Could not load the company's tax settings: "_s + QString::fromUtf8(error.what()));
    }
}

bool QuoteFormScreen::hasUnsavedChanges() const
{
    return _flow->hasChanges();
}

bool QuoteFormScreen::mayClose()
{
    const AppLocalizations l10n = pageTexts(this);
    // The texts go to the save flow, which gives the answer; the form itself decides nothing about
    // leaving.
    return _flow->mayLeave(texts::unsavedQuoteChangesTitle(l10n), texts::unsavedQuoteChanges(l10n));
}

bool QuoteFormScreen::validate()
{
    bool valid = true;
    // The row is asked before the earlier result is looked at, so one bad row does not hide the
    // others: if the first of three fails, the second and third are still checked and can show
    // their own errors.
    for (QuoteLineRow *row : std::as_const(_rows))
        valid = row->validate() && valid;
    // Either a project or a client is enough, as the project brings its client along.
    const bool clientMissing = !_state.projectId && !_state.clientId;
    _clientError->setVisible(clientMissing);
    // Kept in a variable so that the terms are checked even when a line or the client has already
    // failed; inside the last expression the check would be skipped.
    const bool termsValid = _termsCard->validate();
    return valid && !clientMissing && termsValid;
}

bool QuoteFormScreen::maySave()
{
    // The fields' own checks come first and show their errors in place; the warning below is for a
    // state that passes them and still cannot be saved.
    if (!validate())
        return false;
    if (!canSaveQuote(_state)) {
        SnackBarHelper::showWarning(this, texts::pleaseSelectClientOrProject(pageTexts(this)));
        return false;
    }
    return true;
}

void QuoteFormScreen::submit()
{
    // When the flow refuses to begin, nothing is read from the state and nothing is sent.
    if (!_flow->begin())
        return;
    const AppLocalizations l10n = pageTexts(this);
    const auto quotes = _scope.notifier(quotesProvider);
    // A new quote's notice tells the stage move its creation makes, as the server decides it.
    struct Saved {
        QString id;
        std::optional<KanbanStage> moved;
    };
    std::function<QCoro::Task<Saved>()> save;
    if (_quote) {
        // The id and the changes are copied when saving starts, and the form is not captured. What
        // is sent is thus fixed at that moment, and the task does not need the form's members
        // while it waits.
        save = [quotes, id = _quote->id, changes = quoteChangesOf(_state)]() -> QCoro::Task<Saved> {
            const Quote saved = co_await quotes->updateQuote(id, changes);
            co_return Saved { saved.id };
        };
    } else {
        save = [quotes, draft = quoteDraftOf(_state), scope = &_scope,
                   projectId = _state.projectId]() -> QCoro::Task<Saved> {
            // Read before the quote is created and carried along with its id to the notice.
            // Without a project it stays empty.
            std::optional<KanbanStage> moves;
            if (projectId)
                moves = co_await readProjectRuleTargetStage(
                    *scope, { kQuoteCreatedRule.toString() }, *projectId);
            const Quote saved = co_await quotes->createQuote(draft);
            co_return Saved { saved.id, moves };
        };
    }
    // The result type carries both the id the flow needs and the stage the notice needs, so the
    // two kinds of save share one ending. An edited quote leaves the stage empty.
    runAction<Saved>(
        this, std::move(save),
        [this, l10n, edited = _quote.has_value()](Saved saved) {
            // Shown on the window and not on the form, so the notice does not hang on a form that
            // may be left once the flow hears of the save.
            SnackBarHelper::showSuccess(window(),
                edited ? texts::quoteUpdated(l10n) : quoteCreationNotice(saved.moved, l10n));
            // Tells the flow the stored quote's id, which a new quote gets only now, together with
            // the location of the quotes list.
            _flow->saved(saved.id, locationOf(routeids::quotes));
        },
        // The form keeps what was typed, for another try.
        [this](const std::exception_ptr &) { _flow->refused(); });
}
