/*
 * Builds the form that creates or edits a client and turns its contents into a create or update
 * request. Choices made with selectors, switches and phone fields are written to _values at once,
 * and redraw() shows what follows from them; typed text mostly stays in its widgets until
 * formValues() gathers it. The constructor builds the cards, fills them, takes the _opened
 * snapshot and then connects the aids, an order the later steps rely on. Address suggestions,
 * postal codes, e-mail pictures and a QuickBooks customer can fill in parts of the form. Their
 * waits, and those after creating, check that the form still exists before going on.
 */
#include "presentation/features/clients/client_form/client_form_screen.h"

#include "core/errors/app_exception.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/cep_lookup_service_provider.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/client_avatar_button.h"
#include "presentation/common/clients/client_avatar_picker.h"
#include "presentation/common/clients/client_duplicate_check.h"
#include "presentation/common/clients/client_duplicate_panel.h"
#include "presentation/common/clients/client_email_exists.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/clients/document_language_field.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_suggestions_layer.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/features/clients/client_form/account_selector_sheet.h"
#include "presentation/features/clients/client_form/client_account_field.h"
#include "presentation/features/clients/client_form/client_email_picture.h"
#include "presentation/features/clients/client_form/client_location_preview.h"
#include "presentation/features/clients/client_form/client_post_create_dialog.h"
#include "presentation/features/clients/client_form/client_postal_lookup.h"
#include "presentation/features/clients/client_form/client_tags_field.h"
#include "presentation/features/clients/client_form/client_type_selector.h"
#include "presentation/features/clients/client_form/dealer_type_selector.h"
#include "presentation/features/clients/client_list/link_client_quickbooks_dialog.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace form = recordform;

namespace {

// Finds the option whose wire name equals the value's text. A value that matches no name gives
// none rather than some default option.
template <typename E, std::size_t N>
std::optional<E> enumOf(const std::array<jsonio::EnumName<E>, N> &names, const QVariant &value)
{
    for (const auto &[option, wire] : names) {
        if (value.toString() == QLatin1String(wire))
            return option;
    }
    return std::nullopt;
}

// The reverse of enumOf(): an option becomes its wire name. An empty optional equals no option, so
// it falls through to an invalid QVariant, which a drop-down gets as no choice.
template <typename E, std::size_t N>
QVariant wireOf(const std::array<jsonio::EnumName<E>, N> &names, const std::optional<E> &value)
{
    for (const auto &[option, wire] : names) {
        if (value == option)
            return QString::fromLatin1(wire);
    }
    return {};
}

// An existing client wins over everything else. Without one, a given account and a prefill can
// both apply, as the prefill touches no account field.
ClientFormValues startingValues(const ClientFormScreen::Args &args)
{
    ClientFormValues values = args.client ? clientFormValuesOf(*args.client) : ClientFormValues();
    if (!args.client && args.accountId) {
        values.accountId = args.accountId;
        values.accountText = args.accountName.value_or(QString());
    }
    if (args.client || !args.prefill)
        return values;
    const EntityPrefillData &prefill = *args.prefill;
    // Missing texts become empty strings, since text fields show them. Phones, coordinates and
    // place details stay optional, so that none remains distinct from a value.
    values.name = prefill.name.value_or(QString());
    values.email = prefill.email.value_or(QString());
    values.phone = prefill.phone;
    values.cell = prefill.phone2;
    values.notes = prefill.notes.value_or(QString());
    values.address = prefill.address.value_or(QString());
    values.addressLine2 = prefill.addressLine2.value_or(QString());
    values.city = prefill.city.value_or(QString());
    values.state = prefill.state.value_or(QString());
    values.zipCode = prefill.zipCode.value_or(QString());
    values.country = prefill.country.value_or(QString());
    values.latitude = prefill.latitude;
    values.longitude = prefill.longitude;
    values.placeId = prefill.placeId;
    values.formattedAddress = prefill.formattedAddress;
    return values;
}

} // namespace

// _client is copied from `args` before `args` is moved into _args, and _values is computed from
// _args. Members are initialised in the order of their declaration, so the class must declare
// these three in that order.
ClientFormScreen::ClientFormScreen(state::Scope &scope, Args args, QWidget *parent)
    : RecordFormPage(parent)
    , _scope(scope)
    , _client(args.client)
    , _args(std::move(args))
    , _values(startingValues(_args))
{
    setObjectName(u"clientFormScreen"_s);
    _mayDiscount = signedInMay(scope, u"crm.set_client_discount"_s);
    // Without a signed-in company _maxDiscount keeps the value it was declared with.
    if (const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider))
        _maxDiscount = company->maxClientDiscountPercentage;
    // This comes before the cards because the basic card hands it to the duplicates panel. The
    // name field does not exist yet at this point, hence the null check in the callback.
    _duplicates = new ClientDuplicateCheck(
        scope, [this] { return _name ? _name->text() : QString(); }, this);

    _importHolder = new QWidget;
    ui::column(_importHolder, 0);
    QWidget *type = buildTypeCard();
    QWidget *basic = buildBasicCard();
    QWidget *pricing = buildPricingCard();
    QWidget *address = buildAddressCard();
    QWidget *commission = buildCommissionCard();
    QWidget *notes = buildNotesCard();
    // _opened is read back from the filled widgets, so an update is compared with what the form
    // really showed at the start. connectAids() follows the filling, so that setting a stored
    // e-mail does not begin a picture look-up.
    fill(_values);
    _opened = formValues();
    connectAids();

    const AppLocalizations l10n = pageTexts(parent);
    setUpPage({ .name = u"clientForm"_s,
        .title = buildTitleBar(),
        .top = _importHolder,
        .cards = { .narrow = { type, basic, pricing, address, commission, notes },
            .left = { type, basic, address },
            .right = { pricing, commission, notes } },
        .rows = { _namePair, _phonePair },
        .saveLabel = isEditing() ? texts::save(l10n) : texts::createNewClient(l10n),
        .validate = [this] { return validate(); } });
    // A client being edited is not checked for duplicates, as its name is already in use by
    // itself.
    if (!isEditing())
        connect(
            _name, &ui::TextField::textChanged, _duplicates, &ClientDuplicateCheck::nameChanged);
    redraw();
    if (!isEditing())
        _connection = state::watch(
            scope, quickBooksConnectionProvider, this, [this](const auto &) { showImport(); });
    // The page has to be set up first: _importHolder is created without a parent, and making such
    // a widget visible would open it as a window of its own.
    showImport();
}

ClientFormScreen::~ClientFormScreen() = default;

// Rebuilds the import strip from nothing each time. It ends in one of three states: hidden, the
// import button while no customer is chosen, or the banner once _qbCustomerId is set.
void ClientFormScreen::showImport()
{
    deleteLayoutItems(_importHolder->layout());
    // A connection that is still loading or failed to load counts as none. The watch set up in the
    // constructor calls this again when that changes.
    const bool connected = !isEditing()
        && _scope.read(quickBooksConnectionProvider).valueOr(std::nullopt).has_value();
    _importHolder->setVisible(connected);
    if (!connected)
        return;
    const AppLocalizations l10n = pageTexts(this);
    if (!_qbCustomerId) {
        auto *button
            = new ui::Button(texts::importFromQuickBooks(l10n), ui::Button::Variant::Outlined);
        button->setObjectName(u"clientImportQuickBooks"_s);
        button->setIconName(u"cloud_download"_s);
        button->setFixedHeight(44);
        connect(button, &ui::Button::clicked, this, &ClientFormScreen::importCustomer);
        _importHolder->layout()->addWidget(button);
        return;
    }
    auto *row = new QWidget;
    QHBoxLayout *line = ui::row(row, ui::theme().spacing.sm);
    const QColor green = argb(fixedcolors::kGreen500);
    line->addWidget(new IconView(u"check_circle"_s, 20, GlassAlert::foreground(green)));
    auto *text = new QLabel(texts::qbCustomerSelectedWillLink(l10n));
    text->setWordWrap(true);
    line->addWidget(text, 1);
    auto *forget = new ui::IconButton(u"close"_s);
    forget->setObjectName(u"clientImportForget"_s);
    forget->setToolTip(texts::close(l10n));
    // Drops the link that would be made after creating. The fields the customer filled keep their
    // contents.
    connect(forget, &ui::IconButton::clicked, this, [this] {
        _qbCustomerId.reset();
        showImport();
    });
    line->addWidget(forget);
    const ui::Spacing &spacing = ui::theme().spacing;
    auto *banner = new GlassAlert(
        row, green, std::nullopt, QMargins(spacing.md, spacing.xs, spacing.xs, spacing.xs));
    banner->setObjectName(u"clientImportedBanner"_s);
    _importHolder->layout()->addWidget(banner);
}

// Lets the user choose a QuickBooks customer to start the new client from. Closing the dialog
// without a choice changes nothing in the form.
void ClientFormScreen::importCustomer()
{
    const QPointer<ClientFormScreen> self(this);
    runForOwner(this, [self, scope = &_scope]() -> QCoro::Task<> {
        auto choosing = LinkClientToQuickBooksDialog::choose(
            self, *scope, QString(), LinkClientToQuickBooksDialog::Purpose::import);
        const std::optional<QuickBooksCustomerRecord> chosen = co_await std::move(choosing);
        if (!self || !chosen)
            co_return;
        // One customer belongs to one client here, so a customer that is already linked is turned
        // down before any field is filled.
        if (!chosen->linkedClientId.isEmpty()) {
            SnackBarHelper::showError(
                self, texts::qbCustomerAlreadyLinked(pageTexts(self), chosen->clientName));
            co_return;
        }
        self->fillFromCustomer(*chosen);
    });
}

// Copies the customer's details over the form. A value the customer has replaces what was typed,
// while an empty one leaves the field alone: with a name but no city, the name changes and a typed
// city stays.
void ClientFormScreen::fillFromCustomer(const QuickBooksCustomerRecord &customer)
{
    // An empty id is stored as none, so that no banner promises a link that has nothing to point
    // to.
    _qbCustomerId = customer.id.isEmpty() ? std::nullopt : std::optional<QString>(customer.id);
    const auto fill = [](ui::TextField *field, const QString &value) {
        if (!value.isEmpty())
            field->setText(value);
    };
    fill(_name, customer.name);
    fill(_email, customer.email);
    if (!customer.phone.isEmpty()) {
        // Both the field and _values are set, because formValues() takes the phone numbers from
        // _values and never from the fields.
        _phone->setInitialValue(customer.phone);
        _values.phone = customer.phone;
    }
    if (!customer.mobile.isEmpty()) {
        _cell->setInitialValue(customer.mobile);
        _values.cell = customer.mobile;
    }
    fill(_address.street->textField(), customer.address);
    fill(_address.line2, customer.addressLine2);
    fill(_address.city, customer.city);
    fill(_address.state, customer.state);
    fill(_address.zip, customer.zipCode);
    fill(_address.country, customer.country);
    if (!customer.notes.isEmpty())
        _notes->setText(customer.notes);
    showImport();
}

QWidget *ClientFormScreen::buildTitleBar()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    return formTitleBar(isEditing() ? texts::editClient(l10n) : texts::newClient(l10n),
        u"clientFormTitle"_s,
        new RelatedSettingsMenuButton(_scope, RelatedSettingsScreen::clients));
}

// Builds the choice of client type and the dealer section below it, which redraw() shows for
// dealers.
QWidget *ClientFormScreen::buildTypeCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _typeSelector = new ClientTypeSelector(l10n, [this](ClientType type) {
        _values.type = type;
        // The dealer type and the create-account switch are hidden for other client types, so they
        // are cleared here; otherwise a choice the user can no longer see would go into the
        // request.
        if (type != ClientType::Dealer) {
            _values.dealerType.reset();
            _values.createAccount = false;
        }
        redraw();
    });
    auto *heading = new QLabel(texts::dealerSubType(l10n));
    heading->setFont(ui::theme().font(ui::theme().text.titleSmall));
    // A listed dealer type and a custom one exclude each other. Each callback stores its own value
    // and resets the other, so nameLabel() and the selector have one of them to follow at most
    // after a choice.
    _dealerSelector = new DealerTypeSelector(l10n,
        { .onType =
                [this](std::optional<DealerType> type) {
                    _values.dealerType = type;
                    _values.dealerTypeCustom.reset();
                    redraw();
                },
            .onCustom =
                [this](std::optional<QString> custom) {
                    _values.dealerTypeCustom = std::move(custom);
                    _values.dealerType.reset();
                    redraw();
                } });
    _dealerSection = new QWidget;
    ui::column(_dealerSection, ui::theme().spacing.sm, { heading, _dealerSelector });
    return formSection(texts::clientType(l10n), { _typeSelector, _dealerSection });
}

// Builds the name, account, contact, language and source fields. _duplicates must exist already,
// because the panel is bound to it.
QWidget *ClientFormScreen::buildBasicCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _avatar = new ClientAvatarButton(40);
    _avatar->setObjectName(u"clientAvatar"_s);
    connect(_avatar, &ClientAvatarButton::clicked, this, &ClientFormScreen::pickAvatar);
    auto *avatarRow = new QWidget;
    ui::row(avatarRow, 0)->addWidget(_avatar, 0, Qt::AlignHCenter);
    // The message is looked up when it is needed, after this method has returned, so the callback
    // holds its own copy of the texts.
    _name = AppFormField::name(
        texts::clientName(l10n), [l10n] { return texts::pleaseEnterName(l10n); });
    _name->setObjectName(u"clientName"_s);
    _name->setHelperText(texts::clientNameHelper(l10n));
    _account = new ClientAccountField(_scope);
    // With the account "North" chosen, typing "North 2" drops the id and leaves "North 2" as a new
    // account's name. Text equal to the stored name keeps the id, so showing a stored account does
    // not detach it.
    connect(_account, &ClientAccountField::typed, this, [this](const QString &text) {
        // A typed name stops naming the chosen account: it names a new one.
        if (_values.accountId && text != _values.accountText)
            _values.accountId.reset();
        _values.accountText = text;
        redraw();
    });
    connect(
        _account, &ClientAccountField::chosen, this, [this](const Account &account, bool created) {
            _values.accountId = account.id;
            _values.accountText = account.name;
            // A picked account can bring its default price list. One just created in the sheet
            // leaves the form's price list as it is.
            if (!created)
                _values.priceListId = priceListAfterChoosing(account, _values.priceListId);
            redraw();
        });
    // Only the account's id and name are emptied; the price list stays as it was.
    connect(_account, &ClientAccountField::cleared, this, [this] {
        _values.accountId.reset();
        _values.accountText.clear();
        redraw();
    });
    _namePair = new PairRow(_name, _account);
    auto *duplicates
        = new ClientDuplicatePanel(*_duplicates, ClientDuplicatePanel::RowAction::open, l10n);
    connect(duplicates, &ClientDuplicatePanel::clientChosen, this, &ClientFormScreen::openClient);
    duplicates->setVisible(false);

    _createAccount = new ui::Switch;
    _createAccount->setObjectName(u"clientCreateAccount"_s);
    connect(_createAccount, &ui::Switch::toggled, this, [this](bool on) {
        _values.createAccount = on;
        redraw();
    });
    _createAccountRow = form::switchRow(_createAccount, texts::createAccountWithClient(l10n),
        texts::createAccountWithClientDescription(l10n));

    _email = form::emailField(u"clientEmail"_s, texts::clientEmailHelper(l10n), l10n);

    // Both phone fields take their country from the signed-in company, so it is read once here.
    const std::optional<QString> country
        = PhoneInputField::companyCountryOf(_scope.read(authProvider));
    // The starting number is given at construction, as fill() does not set the phones. Changes go
    // straight to _values and need no redraw, because nothing else on the form depends on a
    // number.
    _phone = new PhoneInputField(l10n,
        { .label = texts::phone(l10n),
            .caption = texts::clientPhoneHelper(l10n),
            .initialValue = _values.phone.value_or(QString()),
            .prefixIcon = u"phone"_s,
            .companyCountry = country });
    _phone->setObjectName(u"clientPhone"_s);
    connect(_phone, &PhoneInputField::changed, this,
        [this](const QString &number) { _values.phone = number; });
    _cell = new PhoneInputField(l10n,
        { .label = texts::cellPhone(l10n),
            .caption = texts::clientCellPhoneHelper(l10n),
            .initialValue = _values.cell.value_or(QString()),
            .prefixIcon = u"smartphone"_s,
            .companyCountry = country });
    _cell->setObjectName(u"clientCell"_s);
    connect(_cell, &PhoneInputField::changed, this,
        [this](const QString &number) { _values.cell = number; });
    _phonePair = new PairRow(_phone, _cell);

    _language = new DocumentLanguageField(l10n, [this](std::optional<QString> code) {
        _values.locale = std::move(code);
        redraw();
    });

    _source = new AppDropdownField(l10n, texts::clientSource(l10n));
    _source->setObjectName(u"clientSourceField"_s);
    _source->setHelperText(texts::clientSourceHelper(l10n));
    // Each item carries the source's API value, which the change handler turns back into a source.
    // redraw() sets the selection by the same value.
    QList<DropdownItem> sources;
    for (const ClientSource source : kClientSources)
        sources.append(
            { .value = clientSourceApiValue(source), .text = clientSourceLabel(l10n, source) });
    _source->setItems(std::move(sources));
    _source->setOnChanged([this](const QVariant &value) {
        _values.source = clientSourceFromApi(value.toString());
        redraw();
    });
    return formSection(texts::basicInfo(l10n),
        { avatarRow, _namePair, duplicates, _createAccountRow, _email, _phonePair, _language,
            _source });
}

// Builds the discount, tax, surcharge and credit fields. The credit limit gets its starting text
// here; fill() leaves it out.
QWidget *ClientFormScreen::buildPricingCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _discount = form::discountField(u"clientDiscount"_s,
        texts::defaultDiscountHelper(l10n, QString::number(_maxDiscount, 'f', 0)), _maxDiscount,
        100.0, l10n);

    // Makes one labelled switch bound to a boolean of ClientFormValues through a member pointer.
    // The pointer is captured by value because the handler outlives this method, while `toggle` is
    // a reference so that the new switch lands in the caller's field.
    const auto flag = [&](ui::Switch *&toggle, const QString &name, const QString &title,
                          const QString &subtitle, bool ClientFormValues::*member) {
        toggle = new ui::Switch;
        toggle->setObjectName(name);
        connect(toggle, &ui::Switch::toggled, this, [this, member](bool on) {
            _values.*member = on;
            redraw();
        });
        return form::switchRow(toggle, title, subtitle);
    };
    QWidget *poRequired = flag(_poRequired, u"clientPoRequired"_s, texts::poRequired(l10n),
        texts::poRequiredDescription(l10n), &ClientFormValues::poRequired);
    QWidget *taxExempt = flag(_taxExempt, u"clientTaxExempt"_s, texts::taxExempt(l10n),
        texts::taxExemptDescription(l10n), &ClientFormValues::taxExempt);
    _surcharge = new SurchargeOverrideField(
        _scope, _values.surchargeOverride,
        [this](std::optional<bool> value) {
            _values.surchargeOverride = value;
            redraw();
        },
        this);
    QWidget *credit = flag(_creditEnabled, u"clientCreditEnabled"_s,
        texts::creditLimitEnabled(l10n), {}, &ClientFormValues::creditLimitEnabled);

    // The currency decides how the limit is formatted while typing and how the stored number is
    // written below. Settings that have not loaded are passed on as null.
    const DisplayCurrency currency
        = displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull());
    _creditLimit = form::textField(u"clientCreditLimit"_s, texts::creditLimit(l10n),
        texts::creditLimitHelper(l10n), u"attach_money"_s);
    _creditLimit->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        _creditLimit->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency.code) });
    // The number comes from the client itself, because its text depends on the currency.
    // formValues() later parses that text back into a number.
    if (_client && _client->creditLimit)
        _creditLimit->setText(CurrencyInputFormatter::format(currency.code, *_client->creditLimit));
    _creditNotes = form::textField(u"clientCreditNotes"_s, texts::notes(l10n),
        texts::creditLimitNotesHelper(l10n), u"notes"_s);
    _creditPair = new PairRow(_creditLimit, _creditNotes);
    // Two names for one widget: _creditFields is used to hide the pair when no credit limit is
    // enabled, _creditPair to set its two fields side by side.
    _creditFields = _creditPair;
    QWidget *section = formSection(texts::pricingAndTerms(l10n),
        { _discount, poRequired, taxExempt, _surcharge, credit, _creditFields });
    // Someone without the right to discount does not see the field, and validate() skips it then.
    // Visibility is set after the section has taken the field, since showing a widget without a
    // parent would open a window.
    _discount->setVisible(_mayDiscount);
    return section;
}

// Builds the address inputs with the search hint above them and an empty holder below, which
// showLocation() fills once there are coordinates.
QWidget *ClientFormScreen::buildAddressCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _address = form::addressFields(_scope, l10n, u"client"_s, texts::addressLine2Helper(l10n),
        [this](const AddressDetails &details) { onAddressSelected(details); });
    _locationHolder = new QWidget;
    ui::column(_locationHolder, 0);
    return formSection(texts::address(l10n),
        QList<QWidget *> { form::mutedHint(texts::addressSearchHelper(l10n)) } + _address.rows()
            + QList<QWidget *> { _locationHolder });
}

// Builds the commission switch and the fields that depend on it. The fields share one container,
// so redraw() can hide them together, and it shows the percentage or the amount by rate type.
QWidget *ClientFormScreen::buildCommissionCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _commissionEnabled = new ui::Switch;
    _commissionEnabled->setObjectName(u"clientCommissionEnabled"_s);
    connect(_commissionEnabled, &ui::Switch::toggled, this, [this](bool on) {
        _values.commissionEnabled = on;
        redraw();
    });
    QWidget *enabled = form::switchRow(_commissionEnabled, texts::commissionAmount(l10n),
        texts::commissionEnabledDescription(l10n));
    _commissionType = new AppDropdownField(l10n, texts::commissionType(l10n));
    _commissionType->setObjectName(u"clientCommissionType"_s);
    _commissionType->setHelperText(texts::commissionTypeHelper(l10n));
    _commissionType->setItems(form::commissionTypeItems(l10n));
    // The item's wire name is turned back into the option; an emptied choice matches no name and
    // is stored as none.
    _commissionType->setOnChanged([this](const QVariant &value) {
        _values.commissionType = enumOf(kCommissionTypeNames, value);
        redraw();
    });
    _rateType = new AppDropdownField(l10n, texts::commissionRateType(l10n));
    _rateType->setObjectName(u"clientCommissionRateType"_s);
    _rateType->setHelperText(texts::commissionRateTypeHelper(l10n));
    _rateType->setItems(form::commissionRateItems(l10n));
    _rateType->setOnChanged([this](const QVariant &value) {
        _values.commissionRateType = enumOf(kCommissionRateTypeNames, value);
        redraw();
    });
    _percentage = form::textField(u"clientCommissionPercentage"_s,
        texts::commissionPercentage(l10n), texts::commissionPercentageHelper(l10n), u"percent"_s);
    // The pattern takes digits, an optional dot and at most two decimals: of 12.345 it matches
    // 12.34.
    form::keepLeading(_percentage, u"^\\d{0,3}\\.?\\d{0,2}"_s);
    _fixedAmount = form::textField(u"clientCommissionFixed"_s, texts::commissionFixedAmount(l10n),
        texts::commissionFixedAmountHelper(l10n), u"attach_money"_s);
    // Unlike the percentage, an amount has no limit on its whole digits; of 1500.999 the pattern
    // matches 1500.99.
    form::keepLeading(_fixedAmount, u"^\\d*\\.?\\d{0,2}"_s);
    _commissionVisible = new ui::Switch;
    _commissionVisible->setObjectName(u"clientCommissionVisible"_s);
    // No redraw here, as no other field depends on this switch.
    connect(_commissionVisible, &ui::Switch::toggled, this,
        [this](bool on) { _values.commissionVisibleToCustomer = on; });
    _commissionNotes = form::textField(u"clientCommissionNotes"_s, texts::commissionNotes(l10n),
        texts::commissionNotesHelper(l10n), u"notes"_s);
    _commissionFields = new QWidget;
    ui::column(_commissionFields, ui::theme().spacing.md,
        { _commissionType, _rateType, _percentage, _fixedAmount,
            form::switchRow(_commissionVisible, texts::commissionVisibleToCustomer(l10n),
                texts::commissionVisibleToCustomerDescription(l10n)),
            _commissionNotes });
    return formSection(texts::commissionAmount(l10n), { enabled, _commissionFields });
}

QWidget *ClientFormScreen::buildNotesCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _notes = new ui::TextArea(texts::notes(l10n), 4);
    _notes->setObjectName(u"clientNotes"_s);
    _notes->setHelperText(texts::clientNotesHelper(l10n));
    // The starting tags are handed over here, which is why fill() sets none.
    _tags = new ClientTagsField(
        l10n, _values.tags, [this](const QStringList &tags) { _values.tags = tags; });
    return formSection(
        texts::notesAndTags(l10n), { _notes, _tags, form::mutedHint(texts::tagsHelper(l10n)) });
}

// Puts the starting values into the widgets. The cards must all be built first, because a switch
// that changes here calls redraw(), which reaches into several of them. Phones, tags, surcharge
// and credit limit got their values when they were built; client type, language and source are
// shown by redraw().
void ClientFormScreen::fill(const ClientFormValues &values)
{
    _name->setText(values.name);
    _account->show(values.accountId, values.accountText);
    _createAccount->setChecked(values.createAccount);
    _email->setText(values.email);
    _discount->setText(values.discount);
    _poRequired->setChecked(values.poRequired);
    _taxExempt->setChecked(values.taxExempt);
    _creditEnabled->setChecked(values.creditLimitEnabled);
    _creditNotes->setText(values.creditLimitNotes);
    _address.street->textField()->setText(values.address);
    _address.line2->setText(values.addressLine2);
    _address.city->setText(values.city);
    _address.state->setText(values.state);
    _address.zip->setText(values.zipCode);
    _address.country->setText(values.country);
    _commissionEnabled->setChecked(values.commissionEnabled);
    // The drop-downs hold wire names, so the options are converted; an unset one clears the
    // selection.
    _commissionType->setValue(wireOf(kCommissionTypeNames, values.commissionType));
    _rateType->setValue(wireOf(kCommissionRateTypeNames, values.commissionRateType));
    _percentage->setText(values.commissionPercentage);
    _fixedAmount->setText(values.commissionFixedAmount);
    _commissionVisible->setChecked(values.commissionVisibleToCustomer);
    _commissionNotes->setText(values.commissionNotes);
    _notes->setText(values.notes);
    // Filling is no typing: the starting name waits for no duplicate check.
    _values = values;
}

// The label of the name field follows the kind of client. For a dealer a non-empty custom type is
// itself the label: with "Installer" entered the field is called "Installer". An empty custom text
// falls back to the listed dealer type, and without that to the plain client label.
QString ClientFormScreen::nameLabel() const
{
    const AppLocalizations l10n = pageTexts(this);
    if (_values.type != ClientType::Dealer)
        return texts::clientName(l10n);
    if (_values.dealerTypeCustom && !_values.dealerTypeCustom->isEmpty())
        return *_values.dealerTypeCustom;
    if (!_values.dealerType)
        return texts::clientName(l10n);
    switch (*_values.dealerType) {
    case DealerType::Contractor:
        return texts::contractorName(l10n);
    case DealerType::Dealer:
        return texts::dealerNameLabel(l10n);
    case DealerType::Designer:
        return texts::designerName(l10n);
    case DealerType::Other:
        return texts::businessName(l10n);
    }
    // The switch has no default, so a dealer type added later without its own case ends up with
    // the client label.
    return texts::clientName(l10n);
}

// Brings labels, selections and visibility in line with _values. It can be called at any time once
// the cards exist, and it leaves typed text alone, so a change in one field does not disturb
// another.
void ClientFormScreen::redraw()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool dealer = _values.type == ClientType::Dealer;
    _typeSelector->setType(_values.type);
    _dealerSection->setVisible(dealer);
    _dealerSelector->setValue(_values.dealerType, _values.dealerTypeCustom);
    _name->setLabel(nameLabel());
    // Creating an account along with the client is offered to a new dealer with no account chosen
    // yet.
    _createAccountRow->setVisible(!isEditing() && !_values.accountId && dealer);
    // Setting the switch runs its handler, which calls redraw() again. By then the two values are
    // equal, so the comparison ends the recursion.
    if (_createAccount->isChecked() != _values.createAccount)
        _createAccount->setChecked(_values.createAccount);
    // With no language of its own the client follows its account, or the company when it has none.
    // A chosen account, a typed account name or the create-account switch counts as having one; a
    // name of blanks does not.
    const bool followsAccount
        = _values.accountId || !_values.accountText.trimmed().isEmpty() || _values.createAccount;
    _language->setLocale(_values.locale,
        followsAccount ? texts::documentLanguageSameAsAccount(l10n)
                       : texts::documentLanguageSameAsCompany(l10n));
    _source->setValue(
        _values.source ? QVariant(clientSourceApiValue(*_values.source)) : QVariant());
    _creditFields->setVisible(_values.creditLimitEnabled);
    _commissionFields->setVisible(_values.commissionEnabled);
    // An unset rate type gives an empty text here. Hiding an input does not empty it, so switching
    // the rate type back brings the earlier number up again.
    const QString rate = wireOf(kCommissionRateTypeNames, _values.commissionRateType).toString();
    _percentage->setVisible(form::ratesByPercentage(rate));
    _fixedAmount->setVisible(form::ratesByFixedAmount(rate));
}

void ClientFormScreen::arrange(int width)
{
    // The base class arranges the rows it was given in setUpPage(). The credit pair is not among
    // them, because it also needs the upper bound below.
    RecordFormPage::arrange(width);
    // On a wide page the pricing card stands in the narrower right column.
    _creditPair->setSideBySide(width >= kRowsFrom && width < kColumnsFrom);
}

void ClientFormScreen::onAddressSelected(const AddressDetails &details)
{
    // The postal code as the suggestion gives it; filling it from here looks nothing up.
    _address.fill(details, details.postalCode);
    // The coordinates are replaced as a pair or not at all, so a latitude is never combined with
    // the longitude of another place.
    if (details.latitude && details.longitude) {
        _values.latitude = details.latitude;
        _values.longitude = details.longitude;
    }
    _values.formattedAddress = details.formattedAddress;
    // Rebuilds the preview, which would otherwise still show the earlier point.
    showLocation();
}

// Connects the parts that react to typing: picture look-up, avatar and postal code. It must run
// once, after fill(), and ends by showing the avatar and location of the starting values.
void ClientFormScreen::connectAids()
{
    _emailPicture = new ClientEmailPicture(_scope, this);
    connect(_email, &ui::TextField::textChanged, _emailPicture, &ClientEmailPicture::emailChanged);
    // Reaches the form only while the user has not set a picture by hand; the message tells the
    // user why the avatar changed unasked.
    connect(_emailPicture, &ClientEmailPicture::found, this, [this](const QString &url) {
        _values.avatarUrl = url;
        showAvatar();
        SnackBarHelper::showSuccess(this, texts::gravatarApplied(pageTexts(this)));
    });
    connect(_name, &ui::TextField::textChanged, this, &ClientFormScreen::showAvatar);
    // textEdited fires for the user's own typing and not for setText(). Codes set by fill(), an
    // address suggestion or a QuickBooks customer therefore start no look-up; textChanged would.
    connect(_address.zip->lineEdit(), &QLineEdit::textEdited, this,
        &ClientFormScreen::lookUpPostalCode);
    showAvatar();
    showLocation();
}

// While the name field is empty, an edited client's stored name stands in, so the avatar does not
// lose its name as the user retypes it.
QString ClientFormScreen::avatarName() const
{
    if (!_name->text().isEmpty())
        return _name->text();
    return _client ? _client->name : QString();
}

void ClientFormScreen::showAvatar()
{
    _avatar->setAvatar(_values.avatarUrl.value_or(QString()), avatarName());
}

// Opens the picture picker with the current picture and name. Clicks during a save are ignored,
// since the request has already been put together.
void ClientFormScreen::pickAvatar()
{
    if (isSaving())
        return;
    const QPointer<ClientFormScreen> self(this);
    openClientAvatarPicker(this, _scope, avatarName(), _values.avatarUrl.value_or(QString()),
        [self](const std::optional<QString> &url) {
            if (!self)
                return;
            // No URL is an answer too: the picture was removed. avatarChanged records that the
            // user acted, which an empty URL alone would not tell, and userChosePicture() keeps a
            // later e-mail address from overriding the choice.
            self->_values.avatarUrl = url;
            self->_values.avatarChanged = true;
            self->_emailPicture->userChosePicture();
            self->showAvatar();
        });
}

// Runs at each edit of the postal code and asks the service once clientLooksUpCep() accepts the
// text for this address.
void ClientFormScreen::lookUpPostalCode(const QString &text)
{
    const auto session = _scope.read(authProvider);
    const auto settings = _scope.read(userSettingsProvider);
    // The country typed in the form, the company's country and the user's locale are weighed
    // together. Until the settings have loaded, en-US stands in for the locale.
    const bool inBrazil = clientAddressInBrazil(_address.country->text(),
        PhoneInputField::companyCountryOf(session),
        settings.hasValue() ? settings.value().locale : u"en-US"_s);
    if (!clientLooksUpCep(text, inBrazil))
        return;
    const auto service = _scope.read(cepLookupServiceProvider);
    const QPointer<ClientFormScreen> self(this);
    runForOwner(this, [self, service, text]() -> QCoro::Task<> {
        auto looking = service->lookupCep(text);
        const std::optional<CepAddress> found = co_await std::move(looking);
        // A further keystroke made this answer stale.
        if (!self || !found || self->_address.zip->text() != text)
            co_return;
        self->fillFromPostalCode(*found);
    });
}

// Fills in what is still blank, so a look-up does not overwrite an address the user typed. A field
// holding just spaces counts as blank. With a street typed and no city, the street stays and the
// city is filled.
void ClientFormScreen::fillFromPostalCode(const CepAddress &found)
{
    const auto fillEmpty = [](ui::TextField *field, const QString &value) {
        if (field->text().trimmed().isEmpty() && !value.isEmpty())
            field->setText(value);
    };
    fillEmpty(_address.street->textField(), found.fullStreet());
    fillEmpty(_address.city, found.city);
    fillEmpty(_address.state, found.state);
    fillEmpty(_address.country, found.country);
}

// Rebuilds the map preview from _values, or hides the holder unless both coordinates are there.
// The label is the name as it stands at this moment; later typing does not rebuild the preview.
void ClientFormScreen::showLocation()
{
    deleteLayoutItems(_locationHolder->layout());
    const bool located = _values.latitude && _values.longitude;
    _locationHolder->setVisible(located);
    if (!located)
        return;
    const QString name = _name->text();
    _locationHolder->layout()->addWidget(new ClientLocationPreview(
        { .latitude = *_values.latitude,
            .longitude = *_values.longitude,
            .label = name.isEmpty() ? texts::location(pageTexts(this)) : name,
            .onClear =
                [this] {
                    // The place id and formatted address describe the same point, so they go with
                    // the coordinates. The address typed in the fields stays.
                    _values.latitude.reset();
                    _values.longitude.reset();
                    _values.placeId.reset();
                    _values.formattedAddress.reset();
                    showLocation();
                } },
        _locationHolder));
}

// Starts from a copy of _values, which holds the choices, and lays the current text of the input
// fields over it. The texts inside _values may be out of date, so requests must be built from this
// result.
ClientFormValues ClientFormScreen::formValues() const
{
    ClientFormValues values = _values;
    values.name = _name->text();
    values.email = _email->text();
    values.discount = _discount->text();
    // A blank limit means no limit is given, which differs from a limit of zero, so it is not
    // parsed.
    values.creditLimit = _creditLimit->text().trimmed().isEmpty()
        ? std::nullopt
        : std::optional(CurrencyInputFormatter::parse(_creditLimit->text()));
    values.creditLimitNotes = _creditNotes->text();
    values.address = _address.street->textField()->text();
    values.addressLine2 = _address.line2->text();
    values.city = _address.city->text();
    values.state = _address.state->text();
    values.zipCode = _address.zip->text();
    values.country = _address.country->text();
    values.commissionPercentage = _percentage->text();
    values.commissionFixedAmount = _fixedAmount->text();
    values.commissionNotes = _commissionNotes->text();
    values.notes = _notes->text();
    values.tags = _tags->tags();
    return values;
}

// Each check runs before the results are combined. Joining the calls with && would stop at the
// first failure and leave a wrong e-mail unmarked while the name is missing.
bool ClientFormScreen::validate()
{
    const bool name = _name->validate();
    const bool email = _email->validate();
    // A hidden discount field is not checked, as its error would block saving with nothing on the
    // page to explain it.
    const bool discount = !_mayDiscount || _discount->validate();
    return name && email && discount;
}

// Sends an update when the form was opened with a client and a create request otherwise. The two
// paths share the failure handler but end differently: an update finishes the save flow, a
// creation goes on to afterCreate().
void ClientFormScreen::save()
{
    const ClientFormValues values = formValues();
    const auto clients = _scope.notifier(clientWritesProvider);
    const auto failed = [this](const std::exception_ptr &failure) { refused(failure); };
    if (_client) {
        // The request is built in the capture, before the action starts, so typing while it runs
        // does not change what is sent. _opened goes along as the state to compare with.
        runAction(this,
            [clients, update = clientUpdateRequest(_client->id, values, _opened)]()
                -> QCoro::Task<void> { co_await clients->updateClient(update); },
            { .done =
                    [this] {
                        SnackBarHelper::showSuccess(
                            window(), texts::clientUpdated(pageTexts(this)));
                        saveFlow().saved(true, locationOf(routeids::clients));
                    },
                .failed = failed });
        return;
    }
    // The action returns the created client, because the steps that follow need its id.
    runAction<Client>(
        this,
        [clients, client = clientCreateRequest(values)]() -> QCoro::Task<Client> {
            co_return co_await clients->createClient(client);
        },
        [this](Client created) {
            runForOwner(this, [this, created] { return afterCreate(created); });
        },
        failed);
}

void ClientFormScreen::refused(const std::exception_ptr &failure)
{
    // The form keeps what was typed, for another try.
    saveFlow().refused();
    // The type of a stored exception can be found out only by throwing it again. An e-mail that is
    // already taken gets its own answer here.
    try {
        std::rethrow_exception(failure);
    } catch (const ClientEmailExistsException &taken) {
        // In place of the failure text: the client who has the e-mail, to open.
        showClientEmailExists(this, taken);
    } catch (...) {
        // Any other refusal was told in the failure text.
        return;
    }
}

// Links the QuickBooks customer if one was imported, then asks what to do next and goes there. The
// client is taken by value because it is needed after the waits, when the caller's copy may be
// gone.
QCoro::Task<> ClientFormScreen::afterCreate(Client created)
{
    QPointer<ClientFormScreen> self(this);
    if (_qbCustomerId) {
        // The client stays created when the link is refused; the refusal is told.
        const auto quickBooks = _scope.notifier(quickBooksActionsProvider);
        auto linking = awaitAction(this, quickBooks->linkCustomer(created.id, *_qbCustomerId));
        co_await std::move(linking);
        // The form may have been closed during the linking, and the question below needs it as its
        // parent.
        if (!self)
            co_return;
    }
    // Looked up while the form is known to exist. The answer is acted on only if the form is still
    // there after the question.
    router::Router *router = routerOf(this);
    auto asking = askAfterClientCreated(this);
    const ClientCreatedAnswer answer = co_await std::move(asking);
    if (self && router)
        navigateAfterClientCreated(*router, answer, created.id);
}

// Leaves the form for an existing client picked from the duplicates panel. What was typed is not
// saved.
void ClientFormScreen::openClient(const Client &client)
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    // The location is worked out before the pop, because `client` is a reference and leaving the
    // page may destroy what it refers to.
    const QString location = locationOf(routeids::clientDetail, { { u"id", client.id } });
    // The form is taken off the history first, so that going back from the client does not return
    // to it. When it is the only page there is nothing to pop.
    if (router->canPop())
        router->pop();
    router->go(location);
}
