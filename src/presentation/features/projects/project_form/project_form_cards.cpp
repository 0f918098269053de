/*
 * Builds the cards of the project form and keeps them in step with _state. The build methods
 * create the widgets and connect handlers that write the user's edits into _state; the render
 * methods go the other way and fill the widgets from _state and from the providers. Rendering uses
 * widget pointers that building sets, so the cards must be built first, and watchSources belongs
 * after them. Dialog steps are coroutines that check whether the form still exists before they
 * touch _state again.
 */
#include "presentation/features/projects/project_form/project_form_screen.h"

#include "core/tasks/run_for_owner.h"
#include "data/labels/project_labels.h"
#include "data/models/geocoding/address_details.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/bill_to_selector_field.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_tax_rates_provider.h"
#include "presentation/common/company/country_address_labels.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/projects/project_form/account_contacts_picker_dialog.h"
#include "presentation/features/projects/project_form/account_source_cards.h"
#include "presentation/features/projects/project_form/default_deadline_dialog.h"
#include "presentation/features/projects/project_form/project_types_field.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget *projectCard(const QString &title, QWidget *child, QWidget *trailing = nullptr)
{
    return new SectionCard({ .child = child, .title = title, .trailing = trailing });
}

QVBoxLayout *formCardColumn(QWidget *holder)
{
    return ui::column(holder, ui::theme().spacing.md);
}

/// A row of a section made of `layout`, with no margins and the section's own spacing.
QWidget *laidOut(QLayout *layout)
{
    auto *holder = new QWidget;
    layout->setContentsMargins({});
    layout->setSpacing(ui::theme().spacing.md);
    holder->setLayout(layout);
    return holder;
}

ui::TextField *projectTextField(
    const QString &name, const QString &label, const QString &helper = {}, const QString &icon = {})
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    if (!helper.isEmpty())
        field->setHelperText(helper);
    if (!icon.isEmpty())
        field->setPrefixIcon(icon);
    return field;
}

QLabel *mutedLine(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

// Puts text from _state into a field without firing its textChanged, whose handlers would write
// into _state again. Equal text returns early, so an unchanged field is not reset.
void setTextQuietly(ui::TextField *field, const QString &text)
{
    if (field->text() == text)
        return;
    const QSignalBlocker quiet(field);
    field->setText(text);
}

// Looks up the wire string of an enum value by scanning the table; a value missing from the table
// gives a null string.
template <typename E, std::size_t N>
QString projectEnumWire(const std::array<jsonio::EnumName<E>, N> &names, E value)
{
    for (const auto &[option, wire] : names) {
        if (option == value)
            return QString::fromLatin1(wire);
    }
    return {};
}

// The reverse of projectEnumWire. The comparison is exact, case included, and text that is not in
// the table gives nullopt, which callers take as "leave the state alone".
template <typename E, std::size_t N>
std::optional<E> projectEnumOf(const std::array<jsonio::EnumName<E>, N> &names, const QVariant &v)
{
    for (const auto &[option, wire] : names) {
        if (v.toString() == QLatin1String(wire))
            return option;
    }
    return std::nullopt;
}

// Raises just the first character: "on hold" becomes "On hold". The rest, underscores included,
// stays as it is.
QString capitalised(const QString &wire)
{
    return wire.isEmpty() ? wire : wire.left(1).toUpper() + wire.mid(1);
}

QList<DropdownItem> memberItems(const QList<TeamMember> &members, const AppLocalizations &l10n)
{
    // The first entry carries an invalid QVariant. The dropdown handlers test isValid() to turn
    // that choice into nullopt, so an empty string would not do here: it is valid and would be
    // stored as an id.
    QList<DropdownItem> items { { .value = QVariant(),
        .text = texts::activityStatusUnassigned(l10n) } };
    for (const TeamMember &member : members)
        items.append({ .value = member.userId,
            .text = member.user ? member.user->name : member.userId,
            .iconName = u"person"_s });
    return items;
}

/// The shown value of a member field: the stored user when listed, else "Unassigned".
QVariant listedValue(const QList<TeamMember> &members, const std::optional<QString> &userId)
{
    // A stored user who is no longer offered gives an invalid value, which matches the
    // "Unassigned" entry of memberItems. Only the display falls back; the id in _state is kept.
    for (const TeamMember &member : members) {
        if (userId && member.userId == *userId)
            return *userId;
    }
    return {};
}

} // namespace

// Creates the widgets with the few arguments known at this point. Ids, names, the required mark
// and visibility come from renderClientCard and renderAccountInfo, so the card is complete only
// after a render.
QWidget *ProjectFormScreen::buildClientCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    QList<QWidget *> rows;
    ClientSelectorField::Args args;
    args.onChanged = [this](const std::optional<Client> &client) { onClientSelected(client); };
    args.onCreateNew
        = [this] { runForOwner(this, [this] { return createNewClient(std::nullopt); }); };
    // The inner lambda copies the query, because the reference handed to the handler need not last
    // as long as the task that uses it.
    args.onCreateWithQuery = [this](const QString &query) {
        runForOwner(this, [this, query] { return createNewClient(query); });
    };
    args.onAccountSelected = [this](const Account &account) { onAccountSelected(account); };
    args.label = texts::clientAccount(l10n);
    _clientSelector = new ClientSelectorField(_scope, l10n, args);
    _clientSelector->setObjectName(u"projectFormClient"_s);
    rows.append(_clientSelector);
    _clientHint = mutedLine(QString());
    _clientHint->setObjectName(u"projectFormClientHint"_s);
    rows.append(_clientHint);

    _accountInfo = new AccountInfoCard;
    _accountInfo->setObjectName(u"projectFormAccountInfo"_s);
    rows.append(_accountInfo);

    _billTo = new BillToSelectorField(
        l10n, { .billToType = _state.billToType, .onChanged = [this](const QString &type) {
                   _state.billToType = type;
                   redraw();
               } });
    _billTo->setObjectName(u"projectFormBillTo"_s);
    rows.append(_billTo);

    _commission = new ProjectFormCommissionCard(texts::commissionAmount(l10n));
    _commission->setObjectName(u"projectFormCommission"_s);
    rows.append(_commission);
    return formSection(texts::clientAccount(l10n), rows);
}

// Brings the client card up to date with _state and the workflow settings, then goes on to
// renderAccountInfo, so callers need not call both.
void ProjectFormScreen::renderClientCard()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto workflow = _scope.read(crmWorkflowSettingsProvider);
    // Counts as false until the workflow settings have a value; watchSources runs this method
    // again when they arrive.
    const bool accountFirst = workflow.hasValue() && workflow.value().accountFirstProjects;
    const bool optional = clientOptional(_args, _state);
    ClientSelectorField::Args args;
    args.clientId = _state.clientId;
    args.clientName = _state.client ? std::optional(_state.client->name) : std::nullopt;
    args.onChanged = [this](const std::optional<Client> &client) { onClientSelected(client); };
    args.onCreateNew
        = [this] { runForOwner(this, [this] { return createNewClient(std::nullopt); }); };
    args.onCreateWithQuery = [this](const QString &query) {
        runForOwner(this, [this, query] { return createNewClient(query); });
    };
    args.isRequired = !optional;
    args.label = texts::clientAccount(l10n);
    args.includeAccounts = accountFirst;
    // A chosen client takes precedence: the account is passed to the selector only while no client
    // id is set, so the field never gets both selections at once.
    if (!_state.clientId && _state.account) {
        args.accountId = _state.account->id;
        args.accountName = _state.account->name;
    }
    args.onAccountSelected = [this](const Account &account) { onAccountSelected(account); };
    // The field rebuilds itself on new arguments: only a change of what it shows reaches it.
    const QString shows
        = QStringList { args.clientId.value_or(u"-"_s), args.clientName.value_or(u"-"_s),
              args.accountId.value_or(u"-"_s), args.accountName.value_or(u"-"_s),
              args.isRequired ? u"1"_s : u"0"_s, accountFirst ? u"1"_s : u"0"_s }
              .join(u'\x1f');
    // The key joins the shown values with a separator character, so "ab" + "c" and "a" + "bc" stay
    // different. Client c1 named Ada, required and without accounts, gives the parts c1, Ada, -,
    // -, 1, 0. The callbacks are left out because they capture nothing but this and do not change.
    // An argument added later that alters the display must join the key, or its changes will not
    // reach the field.
    if (shows != _selectorShows) {
        _selectorShows = shows;
        _clientSelector->setArgs(args);
    }
    _clientHint->setText(optional && !_state.clientId ? texts::projectBelongsToAccountHelper(l10n)
                                                      : texts::projectClientHelper(l10n));

    // An account id that is present but empty counts as no account. renderAccountInfo and
    // renderContacts apply the same test; keep the three alike.
    const bool clientHasAccount
        = _state.client && _state.client->accountId && !_state.client->accountId->isEmpty();
    // The arguments are given as a whole, so the handler has to be passed again along with the
    // names. The account name comes from the client when it has one, else from the account held in
    // _state, else it is left out.
    _billTo->setArgs({ .billToType = _state.billToType,
        .onChanged =
            [this](const QString &type) {
                _state.billToType = type;
                redraw();
            },
        .clientName = _state.client ? std::optional(_state.client->name) : std::nullopt,
        .accountName = _state.client && _state.client->accountName ? _state.client->accountName
            : _state.account ? std::optional(_state.account->name)
                             : std::nullopt,
        .visible = clientHasAccount });
    _billTo->setVisible(clientHasAccount);
    renderAccountInfo();
}

// Gathers what the account and commission cards need from the providers and shows or hides both.
// It can run before the data is there: a source without a value leaves its field in sources at the
// default, and the watches on tax rates and members call this method again later.
void ProjectFormScreen::renderAccountInfo()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto settings = _scope.read(userSettingsProvider);
    const DisplayCurrency currency
        = displayCurrencyOf(settings.hasValue() ? std::optional(settings.value()) : std::nullopt);
    AccountFactSources sources;
    sources.moneyShown = _scope.read(financialVisibilityProvider);
    sources.country = companyCountryCode(_scope);
    if (const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider)) {
        // Tax rates and, below, team members are read only when the account names a default rate
        // or manager, since they serve to describe those two.
        if (_state.account && _state.account->defaultTaxRateId) {
            const auto rates = _scope.read(companyTaxRatesProvider(company->id));
            if (rates.hasValue())
                sources.taxRates = rates.value();
        }
        if (_state.account && _state.account->defaultProjectManagerId) {
            const auto members = _scope.read(teamMembersProvider(company->id));
            if (members.hasValue())
                sources.members = members.value();
        }
    }
    // No facts means no card: the optional decides the visibility, and show() is called only with
    // a value.
    const std::optional<CommissionFacts> commission
        = clientCommissionFacts(_state.client, sources.moneyShown, currency, l10n);
    _commission->setVisible(commission.has_value());
    if (commission)
        _commission->show(*commission);
    const bool clientHasAccount
        = _state.client && _state.client->accountId && !_state.client->accountId->isEmpty();
    _accountInfo->setVisible(clientHasAccount || _state.account);
    if (clientHasAccount || _state.account)
        _accountInfo->show(
            accountInfoFacts(_state.client, _state.account, sources, currency, l10n));
}

// Wires the types field to _state. A project may have listed types, a one-time name or both, and
// either one being filled clears the error text. Emptying them does not bring an error back here.
QWidget *ProjectFormScreen::buildTypesCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _types = new ProjectTypesField(_scope, l10n,
        { .initialSelection = _state.projectTypes,
            .initialOneTimeName = _state.customTypeName,
            .onChanged =
                [this](const QList<ProjectType> &types) {
                    _state.projectTypes = types;
                    if (!types.isEmpty())
                        _types->setErrorText(QString());
                },
            .onOneTimeNameChanged =
                [this](const std::optional<QString> &name) {
                    _state.customTypeName = name;
                    if (name && !name->isEmpty())
                        _types->setErrorText(QString());
                } });
    auto *card = new SectionCard({ .child = _types });
    card->setObjectName(u"projectFormTypesCard"_s);
    return card;
}

// Makes one numbered row for each drawing area. Rows are built once from _state.areas and refer to
// their name by index, so areaNames must keep the order of areas.
QWidget *ProjectFormScreen::buildAreasCard()
{
    auto *holder = new QWidget;
    QVBoxLayout *layout = formCardColumn(holder);
    layout->addWidget(mutedLine(u"Edit the names of the areas in your drawing"_s));
    for (int index = 0; index < _state.areas.size(); ++index) {
        auto *row = new QHBoxLayout;
        auto *number = new QLabel(QString::number(index + 1));
        number->setAlignment(Qt::AlignCenter);
        // A 28 pixel square with a 14 pixel radius makes the number's background a circle.
        number->setFixedSize(28, 28);
        number->setStyleSheet(u"background: %1; border-radius: 14px; font-weight: 700;"_s.arg(
            ui::theme().colors.primaryContainer.name()));
        row->addWidget(number);
        auto *input = projectTextField(u"projectFormArea"_s + QString::number(index),
            u"Area #"_s + QString::number(index + 1) + u" name"_s);
        // The drawing's own name is the hint and the edited name is the text. value() gives an
        // empty string when there is no edited name at this index, so the hint shows through. The
        // handler is connected after setText, so filling the row does not count as an edit.
        input->setHint(_state.areas.at(index).name);
        input->setText(_state.areaNames.value(index));
        connect(input, &ui::TextField::textChanged, this, [this, index](const QString &text) {
            // Writes only to names that exist: operator[] past the end of a QList is not allowed,
            // and the list is not grown here.
            if (index < _state.areaNames.size())
                _state.areaNames[index] = text;
        });
        row->addWidget(input, 1);
        layout->addLayout(row);
        // Appended in row order, so an index into _areaInputs is also the index into areas.
        _areaInputs.append(input);
    }
    auto *card
        = new SectionCard({ .child = holder, .title = u"Drawing Areas"_s, .icon = u"dashboard"_s });
    card->setObjectName(u"projectFormAreasCard"_s);
    return card;
}

// Builds the title, the description and notes sharing one space behind two tabs, and the people
// and facility dropdowns. The dropdowns start without items; renderPeople fills them and decides
// which are shown.
QWidget *ProjectFormScreen::buildDescriptionCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    QList<QWidget *> rows;
    _title = projectTextField(
        u"projectFormTitleInput"_s, texts::projectName(l10n), texts::projectNameHelper(l10n));
    _title->lineEdit()->setMaxLength(255);
    _title->setText(_state.title);
    connect(_title, &ui::TextField::textChanged, this,
        [this](const QString &text) { _state.title = text; });
    rows.append(_title);
    auto *tabs = new QHBoxLayout;
    _descriptionTab = new QPushButton(texts::description(l10n));
    _descriptionTab->setObjectName(u"projectFormDescriptionTab"_s);
    _notesTab = new QPushButton(texts::internalNotes(l10n));
    _notesTab->setObjectName(u"projectFormNotesTab"_s);
    for (QPushButton *tab : { _descriptionTab, _notesTab }) {
        tab->setCheckable(true);
        tab->setFlat(true);
        tabs->addWidget(tab);
    }
    tabs->addStretch(1);
    rows.append(laidOut(tabs));
    _description = new ui::TextArea(texts::description(l10n), 3);
    _description->setObjectName(u"projectFormDescription"_s);
    _description->setHelperText(texts::projectDescriptionHelper(l10n));
    _description->setText(_state.description);
    connect(_description, &ui::TextArea::textChanged, this,
        [this](const QString &text) { _state.description = text; });
    rows.append(_description);
    _notes = new ui::TextArea(texts::internalNotes(l10n), 3);
    _notes->setObjectName(u"projectFormInternalNotes"_s);
    _notes->setHelperText(texts::internalNotesHint(l10n));
    _notes->setText(_state.internalNotes);
    connect(_notes, &ui::TextArea::textChanged, this,
        [this](const QString &text) { _state.internalNotes = text; });
    rows.append(_notes);
    // Sets both tabs each time. A click on a checkable button toggles it, so clicking the open tab
    // would otherwise leave neither checked. Both text areas keep their text while hidden.
    const auto showTab = [this](bool notes) {
        _descriptionTab->setChecked(!notes);
        _notesTab->setChecked(notes);
        _description->setVisible(!notes);
        _notes->setVisible(notes);
    };
    // Connected to clicked, which setChecked does not emit, so showTab cannot call itself through
    // the buttons.
    connect(_descriptionTab, &QPushButton::clicked, this, [showTab] { showTab(false); });
    connect(_notesTab, &QPushButton::clicked, this, [showTab] { showTab(true); });

    _assigned = new AppDropdownField(l10n, texts::responsibleProjectManager(l10n));
    _assigned->setObjectName(u"projectFormAssigned"_s);
    _assigned->setHelperText(texts::projectResponsibleHelper(l10n));
    _assigned->setPrefixIcon(u"person"_s);
    // The choice goes to _state first and renderPeople then sets the shown value from there, as it
    // does after a provider change. The salesperson and facility handlers follow the same order.
    _assigned->setOnChanged([this](const QVariant &value) {
        _state.assignedTo = value.isValid() ? std::optional(value.toString()) : std::nullopt;
        renderPeople();
    });
    _salesperson = new AppDropdownField(l10n, texts::salesperson(l10n));
    _salesperson->setObjectName(u"projectFormSalesperson"_s);
    _salesperson->setHelperText(texts::projectSalespersonHelper(l10n));
    _salesperson->setPrefixIcon(u"sell"_s);
    _salesperson->setOnChanged([this](const QVariant &value) {
        _state.salespersonId = value.isValid() ? std::optional(value.toString()) : std::nullopt;
        renderPeople();
    });
    _peoplePair = new PairRow(_assigned, _salesperson);
    rows.append(_peoplePair);
    _facility = new AppDropdownField(l10n, texts::facilities(l10n));
    _facility->setObjectName(u"projectFormFacility"_s);
    _facility->setHelperText(texts::projectFacilityHelper(l10n));
    _facility->setPrefixIcon(u"warehouse"_s);
    _facility->setOnChanged([this](const QVariant &value) {
        _state.facilityId = value.isValid() ? std::optional(value.toString()) : std::nullopt;
        // Set for a choice by hand, the empty entry included, not just for a default.
        // applyDefaultFacility is queued whenever the facility list reports, so keep this flag
        // together with the choice.
        _state.facilityDefaultApplied = true;
        renderPeople();
    });
    rows.append(_facility);
    // The fields are shown or hidden once the card holds them, never as windows of their own.
    QWidget *card = formSection(texts::description(l10n), rows);
    showTab(false);
    return card;
}

// Subscribes the cards to the providers they draw from. The company is read once, so the watches
// on members and tax rates keep the id found at this call; with nobody signed in that id is empty.
// The handlers may touch any of the rendered widgets, so the cards have to exist by then.
void ProjectFormScreen::watchSources()
{
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    const QString companyId = company ? company->id : QString();
    // The reported value is ignored, as the render methods read the providers themselves and so
    // see all sources in their current state. Members matter twice: as dropdown items and as the
    // account's default manager.
    const auto rerender = [this](const auto &) {
        renderPeople();
        renderAccountInfo();
    };
    _members = state::watch(_scope, teamMembersProvider(companyId), this, rerender);
    // The workflow settings decide whether accounts can be picked in the client field and also
    // which members are offered, hence both renders.
    _workflow = state::watch(_scope, crmWorkflowSettingsProvider, this, [this](const auto &) {
        renderClientCard();
        renderPeople();
    });
    _facilities = state::watch(_scope, facilitiesListProvider(true), this, [this](const auto &) {
        renderPeople();
        // Runs on a later turn of the event loop, after this notification has finished. With this
        // as the context object, the call is dropped if the form is destroyed first.
        QTimer::singleShot(0, this, &ProjectFormScreen::applyDefaultFacility);
    });
    _taxRates = state::watch(_scope, companyTaxRatesProvider(companyId), this,
        [this](const auto &) { renderAccountInfo(); });
}

// Refills the three dropdowns from the providers and selects what _state holds. It does not write
// to _state, so it can run on any provider change without losing a choice.
void ProjectFormScreen::renderPeople()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    const auto members = company ? _scope.read(teamMembersProvider(company->id))
                                 : state::AsyncValue<QList<TeamMember>>::loading();
    const auto workflow = _scope.read(crmWorkflowSettingsProvider);
    // A value that comes with an error is treated as absent here, and likewise for members and
    // facilities below. The filters then get no settings, and the lists are empty.
    const std::optional<CrmWorkflowSettings> settings = workflow.hasValue() && !workflow.hasError()
        ? std::optional(workflow.value())
        : std::nullopt;
    const QList<TeamMember> all
        = members.hasValue() && !members.hasError() ? members.value() : QList<TeamMember>();
    // The two roles are filtered separately, so one member may be offered in both lists, in one or
    // in neither, and one dropdown may be hidden while the other is shown.
    const QList<TeamMember> assignable = assignableMembers(all, settings);
    const QList<TeamMember> sellers = salespersonMembers(all, settings);
    _assigned->setVisible(company && !assignable.isEmpty());
    // Items go in before the value, so the value set is either in the new list or the invalid one
    // of the "Unassigned" entry. The other dropdowns keep this order too.
    _assigned->setItems(memberItems(assignable, l10n));
    _assigned->setValue(listedValue(assignable, _state.assignedTo));
    _salesperson->setVisible(company && !sellers.isEmpty());
    _salesperson->setItems(memberItems(sellers, l10n));
    _salesperson->setValue(listedValue(sellers, _state.salespersonId));

    const auto facilities = _scope.read(facilitiesListProvider(true));
    const QList<Facility> listed
        = facilities.hasValue() && !facilities.hasError() ? facilities.value() : QList<Facility>();
    _facility->setVisible(!listed.isEmpty());
    // The first entry stands for no facility and, like "Unassigned", carries an invalid value that
    // the handler stores as nullopt.
    QList<DropdownItem> items { { .value = QVariant(),
        .text = u"— "_s + texts::all(l10n) + u" —"_s,
        .textColor = [] { return ui::theme().colors.outline; } } };
    bool known = false;
    for (const Facility &facility : listed) {
        QString text = facility.name;
        // A facility "Depot" in Porto reads "Depot (Porto)"; without a city, or with an empty one,
        // it is just "Depot".
        if (facility.city && !facility.city->isEmpty())
            text += u" ("_s + *facility.city + u")"_s;
        items.append({ .value = facility.id,
            .text = text,
            .iconName = facility.isMain ? u"star"_s : QString(),
            .iconColor = ui::theme().colors.primary });
        // Becomes true only when _state.facilityId is set and listed, which is what allows it to
        // be dereferenced after the loop. An id that is not listed shows the first entry and stays
        // in _state.
        known = known || (_state.facilityId && facility.id == *_state.facilityId);
    }
    _facility->setItems(items);
    _facility->setValue(known ? QVariant(*_state.facilityId) : QVariant());
}

// Puts the priority dropdown and the deadline side by side, with the button for the default
// deadline in the card's header. The priority is filled completely here, as no render method
// covers it; the deadline's text comes from renderDeadline.
QWidget *ProjectFormScreen::buildPriorityCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins({});
    _priority = new AppDropdownField(l10n, texts::priority(l10n));
    _priority->setObjectName(u"projectFormPriority"_s);
    _priority->setHelperText(texts::projectPriorityHelper(l10n));
    _priority->setPrefixIcon(u"flag"_s);
    QList<DropdownItem> priorities;
    for (int index = 0; index < int(kProjectPriorityNames.size()); ++index) {
        const ProjectPriority priority = kProjectPriorityNames.at(index).value;
        // The wire string is the item's value, so the handler can turn the choice back into the
        // enum with projectEnumOf. The colour is an ARGB number, which fromRgba reads with its
        // alpha; fromRgb would drop it.
        priorities.append({ .value = projectEnumWire(kProjectPriorityNames, priority),
            .text = getLabel(priority, l10n),
            .iconName = u"circle"_s,
            .iconColor = QColor::fromRgba(projectPriorityColor(priority)) });
    }
    _priority->setItems(priorities);
    _priority->setValue(projectEnumWire(kProjectPriorityNames, _state.priority));
    _priority->setOnChanged([this](const QVariant &value) {
        // A value that is not in the table changes neither _state nor the field. The shown value
        // has to be set here, together with the state, since no later render does it.
        if (const auto priority = projectEnumOf(kProjectPriorityNames, value)) {
            _state.priority = *priority;
            _priority->setValue(value);
        }
    });
    row->addWidget(_priority, 1);
    auto *deadline = new QWidget;
    auto *deadlineRow = new QHBoxLayout(deadline);
    deadlineRow->setContentsMargins({});
    _deadline = projectTextField(u"projectFormDeadline"_s, texts::deadline(l10n),
        texts::projectDeadlineHelper(l10n), u"calendar_today"_s);
    // The text is only a display of _state.deadline. Typing is shut off so that the date changes
    // through the picker, the clear button or the default, and no date text has to be parsed.
    _deadline->lineEdit()->setReadOnly(true);
    deadlineRow->addWidget(_deadline, 1);
    auto *pick = new ui::IconButton(u"edit_calendar"_s);
    pick->setObjectName(u"projectFormDeadlinePick"_s);
    pick->setToolTip(texts::selectDeadline(l10n));
    connect(pick, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return pickDeadline(); }); });
    deadlineRow->addWidget(pick);
    auto *clear = new ui::IconButton(u"clear"_s);
    // renderDeadline finds this button by its object name. If the two names differ, nothing fails,
    // but the button's visibility is no longer updated.
    clear->setObjectName(u"projectFormDeadlineClear"_s);
    connect(clear, &ui::IconButton::clicked, this, [this] {
        _state.deadline.reset();
        renderDeadline();
    });
    deadlineRow->addWidget(clear);
    row->addWidget(deadline, 1);
    auto *settings = new ui::IconButton(u"settings"_s);
    settings->setObjectName(u"projectFormDeadlineSettings"_s);
    settings->setToolTip(texts::configureDefaultDeadline(l10n));
    connect(settings, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return configureDeadline(); }); });
    return projectCard(texts::priorityAndDeadline(l10n), holder, settings);
}

// Call this after each change of _state.deadline; it sets the text and shows the clear button only
// while there is a date to clear.
void ProjectFormScreen::renderDeadline()
{
    const AppLocalizations l10n = pageTexts(this);
    if (_state.deadline) {
        // The day must be taken in local time. Midnight of 10 March at UTC+2 is 22:00 on 9 March
        // in UTC, so without toLocal() a deadline held in UTC would show one day early.
        const QDate date = _state.deadline->toLocal().toQDateTime().date();
        setTextQuietly(_deadline, QLocale().toString(date, QLocale::ShortFormat));
    } else {
        setTextQuietly(_deadline, QString());
    }
    _deadline->setHint(texts::noDeadlineSet(l10n));
    if (auto *clear = findChild<ui::IconButton *>(u"projectFormDeadlineClear"_s))
        clear->setVisible(_state.deadline.has_value());
}

// Asks for a day and stores it as local midnight. Cancelling leaves the deadline as it was.
QCoro::Task<> ProjectFormScreen::pickDeadline()
{
    const AppLocalizations l10n = pageTexts(this);
    const QDate today = userToday(_scope);
    // Without a deadline the picker opens 14 days ahead: on 10 March it shows 24 March. A deadline
    // already past, say 1 March, is raised to today by std::max below, because the range starts
    // today.
    const QDate initial
        = _state.deadline ? _state.deadline->toLocal().toQDateTime().date() : today.addDays(14);
    auto *picker = new ui::DatePicker({ .title = texts::selectDeadline(l10n),
                                          .confirm = texts::save(l10n),
                                          .cancel = texts::cancel(l10n) },
        std::max(initial, today), window());
    picker->setRange(today, today.addDays(730));
    // The form can be destroyed while the dialog is open. The guarded pointer then becomes null,
    // and the coroutine must end before it uses any member.
    const QPointer<ProjectFormScreen> self(this);
    auto answering = answerOf<std::optional<QDate>>(
        picker, whenAccepted([](const ui::DatePicker &view) { return view.selectedDate(); }));
    const std::optional<QDate> picked = co_await std::move(answering);
    if (!self || !picked)
        co_return;
    // A QDateTime made from a date and a time is in local time, which renderDeadline relies on
    // when it converts back. The factor 1000 turns milliseconds into the microseconds that
    // DateTime takes.
    const QDateTime midnight(*picked, QTime(0, 0));
    _state.deadline
        = DateTime::fromMicrosecondsSinceEpoch(midnight.toMSecsSinceEpoch() * 1000, false);
    renderDeadline();
}

// Lets the user change the default deadline and applies it to the form at once, but only for a new
// project: a project being edited keeps its own deadline.
QCoro::Task<> ProjectFormScreen::configureDeadline()
{
    QPointer<ProjectFormScreen> self(this);
    auto asking = DefaultDeadlineDialog::show(this, _scope);
    const std::optional<bool> saved = co_await std::move(asking);
    // Both a dismissed dialog (nullopt) and an answer of false stop here. The pointer is tested
    // first because isEditing() needs a living form.
    if (!self || saved != true || isEditing())
        co_return;
    // Read after the wait, not before it, so that the days come from the company as it stands once
    // the dialog has closed.
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    applyDefaultDeadline(_state, company ? company->defaultProjectDeadlineDays : std::nullopt,
        DateTime::fromQDateTime(userNow(_scope)).toLocal(), true);
    renderDeadline();
}

// Offers the client's and the account's address as checkboxes above the typed fields. The typed
// fields share one container, so renderAddressCard can hide them all when an address is borrowed.
QWidget *ProjectFormScreen::buildAddressCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    QList<QWidget *> rows;
    auto *title = new QLabel(texts::jobSiteAddress(l10n));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    rows.append(title);
    rows.append(mutedLine(texts::projectAddressHelper(l10n)));
    _useClientAddress = new ui::Checkbox(texts::useClientAddress(l10n));
    _useClientAddress->setObjectName(u"projectFormUseClientAddress"_s);
    // Uses clicked rather than toggled, so the setChecked calls in renderAddressCard do not come
    // back here. The inputs are synced by hand because renderAddressCard changes visibility and
    // the address lines but not the text in the fields. The account checkbox works the same way.
    connect(_useClientAddress, &QAbstractButton::clicked, this, [this](bool on) {
        setUseClientAddress(_state, on);
        syncAddressInputs();
        redraw();
    });
    rows.append(_useClientAddress);
    _clientAddressLine = mutedLine(QString());
    rows.append(_clientAddressLine);
    _useAccountAddress = new ui::Checkbox;
    _useAccountAddress->setObjectName(u"projectFormUseAccountAddress"_s);
    connect(_useAccountAddress, &QAbstractButton::clicked, this, [this](bool on) {
        setUseAccountAddress(_state, on);
        syncAddressInputs();
        redraw();
    });
    rows.append(_useAccountAddress);
    _accountAddressLine = mutedLine(QString());
    rows.append(_accountAddressLine);

    _typedAddress = new QWidget;
    auto *typed = formCardColumn(_typedAddress);
    auto *streetHolder = new QWidget;
    // A QBoxLayout can change direction later, which lets street and complement stand one below
    // the other or side by side; their stretch factors of 3 and 1 then share the width.
    _streetRow = new QBoxLayout(QBoxLayout::TopToBottom, streetHolder);
    _streetRow->setContentsMargins({});
    _street = AddressAutocompleteField::forScope(_scope, l10n,
        { .label = texts::address(l10n),
            .onAddressSelected
            = [this](const AddressDetails &details) { onAddressSelected(details); } });
    _street->setObjectName(u"projectFormAddress"_s);
    _street->textField()->setText(_state.address);
    // Typing in the street goes through addressTextChanged instead of a plain assignment like the
    // city's. Text from a suggestion arrives by syncAddressInputs, which blocks the field's
    // signal, so it does not pass through here.
    connect(_street->textField(), &ui::TextField::textChanged, this,
        [this](const QString &text) { addressTextChanged(_state, text); });
    _streetRow->addWidget(_street, 3);
    typed->addWidget(streetHolder);
    auto *place = new QHBoxLayout;
    _city = projectTextField(u"projectFormCity"_s, texts::city(l10n));
    _stateInput = projectTextField(u"projectFormState"_s, texts::state(l10n));
    _zip = projectTextField(u"projectFormZip"_s, texts::zipCode(l10n));
    labelAddressFields(l10n, companyCountryCode(_scope), _stateInput, _zip);
    // Postal codes are digits in some countries, with a hyphen or letters in others
    // ("4000-322", "SW1A 1AA").
    _zip->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9A-Za-z -]*"_s), _zip));
    place->addWidget(_city, 2);
    place->addWidget(_stateInput, 1);
    place->addWidget(_zip, 1);
    typed->addLayout(place);
    rows.append(_typedAddress);
    // Created after the city row but added to the street's layout, so it appears with the street,
    // above the city, and is hidden with the rest of the typed address.
    _line2 = projectTextField(u"projectFormAddressLine2"_s, texts::complementLabel(l10n));
    _line2->setHint(texts::complementHint(l10n));
    _streetRow->addWidget(_line2, 1);
    connect(
        _city, &ui::TextField::textChanged, this, [this](const QString &t) { _state.city = t; });
    connect(_stateInput, &ui::TextField::textChanged, this, [this](const QString &text) {
        const QString upper = text.toUpper();
        // Typing "ny" calls setText("NY"), which fires this handler again; that inner call finds
        // nothing to change and the recursion ends. Both calls store "NY". Text set through
        // setTextQuietly skips this step and is shown just as _state has it.
        if (upper != text)
            _stateInput->setText(upper);
        _state.state = upper;
    });
    connect(
        _zip, &ui::TextField::textChanged, this, [this](const QString &t) { _state.zipCode = t; });
    connect(_line2, &ui::TextField::textChanged, this,
        [this](const QString &t) { _state.addressLine2 = t; });
    QWidget *card = formSection(texts::jobSiteAddress(l10n), rows);
    // Comes last because it writes to all five inputs, which must exist by now. It gives the city,
    // state, postal code and complement their starting text without firing the handlers connected
    // above.
    syncAddressInputs();
    return card;
}

// Copies the address from _state to the inputs. Needed after any change that does not come from
// typing, such as a checkbox or a suggestion. The writes are quiet, so filling one field cannot
// alter _state before the next one is read.
void ProjectFormScreen::syncAddressInputs()
{
    setTextQuietly(_street->textField(), _state.address);
    setTextQuietly(_line2, _state.addressLine2);
    setTextQuietly(_city, _state.city);
    setTextQuietly(_stateInput, _state.state);
    setTextQuietly(_zip, _state.zipCode);
}

void ProjectFormScreen::onAddressSelected(const AddressDetails &details)
{
    applyAddressSuggestion(_state, details);
    syncAddressInputs();
}

// Decides which address offers are shown and whether the typed fields are needed. An offer needs a
// client or account whose address is present and not empty.
void ProjectFormScreen::renderAddressCard()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool clientOffer
        = _state.client && _state.client->address && !_state.client->address->isEmpty();
    const bool accountOffer
        = _state.account && _state.account->address && !_state.account->address->isEmpty();
    // Visibility follows the offer and the tick follows _state, independently of each other.
    _useClientAddress->setVisible(clientOffer);
    _useClientAddress->setChecked(_state.useClientAddress);
    _clientAddressLine->setVisible(clientOffer);
    if (clientOffer)
        _clientAddressLine->setText(offeredAddressLine(
            _state.client->formattedAddress, _state.client->address, _state.client->city));
    _useAccountAddress->setVisible(accountOffer);
    _useAccountAddress->setChecked(_state.useAccountAddress);
    _accountAddressLine->setVisible(accountOffer);
    if (accountOffer) {
        _useAccountAddress->setText(
            texts::useAccountAddress(l10n) + u" ("_s + _state.account->name + u")"_s);
        _accountAddressLine->setText(offeredAddressLine(
            _state.account->formattedAddress, _state.account->address, _state.account->city));
    }
    // Either borrowed address hides the typed fields. Hiding does not clear them or _state.
    const bool borrowed = _state.useClientAddress || _state.useAccountAddress;
    _typedAddress->setVisible(!borrowed);
    _street->setVisible(!borrowed);
}

// Builds the fixed part of the contacts card; the rows for the contacts go into _contactRows and
// are made by rebuildContactRows, which is called at the end, when the buttons and lines it
// updates exist.
QWidget *ProjectFormScreen::buildContactsCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    QList<QWidget *> rows;
    auto *buttons = new QHBoxLayout;
    _accountContacts = new ui::Button(texts::accountContacts(l10n), ui::Button::Variant::Text);
    _accountContacts->setObjectName(u"projectFormAccountContacts"_s);
    _accountContacts->setIconName(u"people"_s);
    connect(_accountContacts, &ui::Button::clicked, this,
        [this] { runForOwner(this, [this] { return pickContacts(); }); });
    _addContact = new ui::Button(texts::addContact(l10n), ui::Button::Variant::Text);
    _addContact->setObjectName(u"projectFormAddContact"_s);
    _addContact->setIconName(u"add"_s);
    connect(_addContact, &ui::Button::clicked, this, [this] {
        addSiteContact(_state);
        rebuildContactRows();
    });
    buttons->addStretch(1);
    buttons->addWidget(_accountContacts);
    buttons->addWidget(_addContact);
    rows.append(laidOut(buttons));
    rows.append(mutedLine(texts::projectContactOnSiteHelper(l10n)));
    _useClientContact = new ui::Checkbox(texts::useClientContactInfo(l10n));
    _useClientContact->setObjectName(u"projectFormUseClientContact"_s);
    connect(_useClientContact, &QAbstractButton::clicked, this, [this](bool on) {
        // Rebuilds the rows instead of only calling renderContacts, because the rows take their
        // text from _state just once, when they are created.
        setUseClientContact(_state, on);
        rebuildContactRows();
    });
    rows.append(_useClientContact);
    _clientContactLine = mutedLine(QString());
    rows.append(_clientContactLine);
    _contactRows = new QVBoxLayout;
    rows.append(laidOut(_contactRows));
    QWidget *card = formSection(texts::contactOnSite(l10n), rows);
    rebuildContactRows();
    return card;
}

// Throws away all contact rows and makes them again from _state. Rows know their contact by index,
// and removing one shifts those after it: with three contacts, removing index 0 turns 1 and 2 into
// 0 and 1. Call this after any change to the list that does not come from a row's own fields.
void ProjectFormScreen::rebuildContactRows()
{
    const AppLocalizations l10n = pageTexts(this);
    while (QLayoutItem *item = _contactRows->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // The rebuild can be started by a click on a row's own delete button. deleteLater
            // keeps that button alive until its signal has returned, and hide() takes the old row
            // off the screen meanwhile.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands the layout item over to the caller, and deleting the item does not delete
        // its widget, so both need to be released.
        delete item;
    }
    const std::optional<QString> country
        = PhoneInputField::companyCountryOf(_scope.read(authProvider));
    for (int index = 0; index < _state.siteContacts.size(); ++index) {
        // A reference into the list, good only within this pass. The handlers below capture the
        // index instead, as they run long after the list may have changed.
        const SiteContactRow &contact = _state.siteContacts.at(index);
        const QString number = QString::number(index + 1);
        auto *block = new QWidget;
        block->setObjectName(u"projectFormContact"_s + QString::number(index));
        QVBoxLayout *rows = formCardColumn(block);
        auto *top = new QHBoxLayout;
        auto *name = projectTextField(u"projectFormContactName"_s + QString::number(index),
            texts::contactName(l10n) + u' ' + number, {}, u"person"_s);
        name->setText(contact.name);
        connect(name, &ui::TextField::textChanged, this, [this, index](const QString &text) {
            // An old row lives on until its deferred deletion and could still report a change
            // after the list has shrunk; the test keeps such an index out of range from being
            // used. The other handlers of the row do the same.
            if (index < _state.siteContacts.size())
                _state.siteContacts[index].name = text;
        });
        top->addWidget(name, 1);
        // A contact without a phone starts as an empty field. An edit stores a value even when the
        // text is emptied, so the phone is then an empty string and no longer absent.
        auto *phone = new PhoneInputField(l10n,
            { .label = texts::contactPhone(l10n) + u' ' + number,
                .initialValue = contact.phone.value_or(QString()),
                .companyCountry = country });
        phone->setObjectName(u"site_contact_phone_"_s + QString::number(index));
        connect(phone, &PhoneInputField::changed, this, [this, index](const QString &value) {
            if (index < _state.siteContacts.size())
                _state.siteContacts[index].phone = value;
        });
        top->addWidget(phone, 1);
        // The last remaining contact gets no delete button, so the user cannot empty the list from
        // here.
        if (_state.siteContacts.size() > 1) {
            auto *remove = new ui::IconButton(u"delete"_s);
            remove->setObjectName(u"projectFormRemoveContact"_s + QString::number(index));
            remove->setToolTip(texts::delete_(l10n));
            connect(remove, &ui::IconButton::clicked, this, [this, index] {
                removeSiteContact(_state, index);
                rebuildContactRows();
            });
            top->addWidget(remove);
        }
        rows->addLayout(top);
        auto *email = projectTextField(u"projectFormContactEmail"_s + QString::number(index),
            u"Email "_s + number, {}, u"email"_s);
        email->setText(contact.email);
        connect(email, &ui::TextField::textChanged, this, [this, index](const QString &text) {
            if (index < _state.siteContacts.size())
                _state.siteContacts[index].email = text;
        });
        rows->addWidget(email);
        auto *shown = new ui::Checkbox(texts::showContactOnActivities(l10n));
        shown->setObjectName(u"projectFormContactShown"_s + QString::number(index));
        // Set before toggled is connected, so that showing the stored state does not count as a
        // change.
        shown->setChecked(contact.showOnActivity);
        connect(shown, &QAbstractButton::toggled, this, [this, index](bool on) {
            if (index < _state.siteContacts.size())
                _state.siteContacts[index].showOnActivity = on;
        });
        rows->addWidget(shown);
        _contactRows->addWidget(block);
    }
    // The number of contacts decides whether more can be added, so the buttons are updated after
    // each rebuild.
    renderContacts();
}

// Updates what surrounds the contact rows: the two add buttons, the checkbox and the client's
// contact line. It leaves the rows alone, so it can run without disturbing a field being typed in.
void ProjectFormScreen::renderContacts()
{
    const bool room = _state.siteContacts.size() < kMaxSiteContacts;
    const bool hasAccount = _state.account
        || (_state.client && _state.client->accountId && !_state.client->accountId->isEmpty());
    // Both buttons disappear once kMaxSiteContacts is reached. The account's contacts also need an
    // account, either chosen directly or through the client.
    _accountContacts->setVisible(hasAccount && room);
    _addContact->setVisible(room);
    _useClientContact->setVisible(_state.client.has_value());
    _clientContactLine->setVisible(_state.client.has_value());
    _useClientContact->setChecked(_state.useClientContact);
    if (_state.client) {
        const Client &client = *_state.client;
        QStringList parts;
        // Shows the name, one number and the email, trimmed, leaving out absent and blank parts.
        // The cell number stands in when there is no phone: name "Ada", no phone, cell "555 0100"
        // and a blank email give "Ada · 555 0100".
        for (const std::optional<QString> &part : { std::optional(client.name),
                 client.phone ? client.phone : client.cell, client.email }) {
            if (part && !part->trimmed().isEmpty())
                parts.append(part->trimmed());
        }
        _clientContactLine->setText(parts.join(u" · "_s));
    }
}

// Lets the user choose contacts of the account and adds them to the rows. The account held in
// _state comes first, then the one the client belongs to; with neither there is nothing to pick
// from.
QCoro::Task<> ProjectFormScreen::pickContacts()
{
    QPointer<ProjectFormScreen> self(this);
    const std::optional<QString> accountId = _state.account ? std::optional(_state.account->id)
        : _state.client                                     ? _state.client->accountId
                                                            : std::nullopt;
    if (!accountId)
        co_return;
    // accountId is a local of the coroutine and lives in its frame, so it stays valid across the
    // wait below even if _state changes meanwhile.
    auto picking = pickAccountContacts(this, _scope, *accountId);
    const QList<Contact> picked = co_await std::move(picking);
    // Stops when the form is gone or nothing was picked; an empty list would only cause a needless
    // rebuild of the rows.
    if (!self || picked.isEmpty())
        co_return;
    addPickedContacts(_state, picked);
    rebuildContactRows();
}

// Builds the details card, which is longer when a project is edited: the code and the status are
// added only then. _code and _status are not assigned for a new project, so code that uses them
// needs the same isEditing() test.
QWidget *ProjectFormScreen::buildDetailsCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    QList<QWidget *> rows;
    if (isEditing()) {
        _code = projectTextField(u"projectFormCode"_s, texts::projectCode(l10n),
            texts::projectCodeHelper(l10n), u"tag"_s);
        _code->setHint(texts::hintExampleProjectCode(l10n));
        _code->setText(_state.code);
        connect(_code, &ui::TextField::textChanged, this, [this](const QString &text) {
            _state.code = text;
            // An error shown on the field refers to the previous text, so typing removes it. The
            // purchase order below does the same.
            _code->setErrorText(QString());
        });
        rows.append(_code);
    }
    _purchaseOrder
        = projectTextField(u"projectFormPurchaseOrder"_s, texts::poNumber(l10n), {}, u"receipt"_s);
    _purchaseOrder->setHint(texts::poNumberHint(l10n));
    _purchaseOrder->setText(_state.purchaseOrder);
    connect(_purchaseOrder, &ui::TextField::textChanged, this, [this](const QString &text) {
        _state.purchaseOrder = text;
        _purchaseOrder->setErrorText(QString());
    });
    rows.append(_purchaseOrder);
    // The override is an optional bool, so "not set" is kept apart from an explicit false; do not
    // reduce it to a plain bool on the way to _state.
    auto *surcharge = new SurchargeOverrideField(
        _scope, _state.surchargeOverride,
        [this](std::optional<bool> value) { _state.surchargeOverride = value; }, this);
    rows.append(surcharge);
    // A second test instead of one joint block, because the rows appear in the order they are
    // appended: code first, status last.
    if (isEditing()) {
        _status = new AppDropdownField(l10n, texts::status(l10n));
        _status->setObjectName(u"projectFormStatus"_s);
        QList<DropdownItem> statuses;
        // Status texts are the wire names with a capital letter, while the value stays the exact
        // wire name that projectEnumOf can match.
        for (const auto &[option, wire] : kProjectStatusNames)
            statuses.append({ .value = QString::fromLatin1(wire),
                .text = capitalised(QString::fromLatin1(wire)) });
        _status->setItems(statuses);
        _status->setValue(projectEnumWire(kProjectStatusNames, _state.status));
        _status->setOnChanged([this](const QVariant &value) {
            // Works like the priority: an unknown value is ignored, and the field's value is set
            // here because no render method shown for this card does it.
            if (const auto status = projectEnumOf(kProjectStatusNames, value)) {
                _state.status = *status;
                _status->setValue(value);
            }
        });
        rows.append(_status);
    }
    return formSection(texts::details(l10n), rows);
}
