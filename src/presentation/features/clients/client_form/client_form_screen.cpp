#include "presentation/features/clients/client_form/client_form_screen.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/services/cep_lookup_service_provider.h"
#include "core/shortcuts/form_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/debug_log.h"
#include "core/utils/email_rule.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"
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
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_suggestions_layer.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/quickbooks_connection_provider.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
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
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRowsFrom = 900;
constexpr int kColumnsFrom = 1024;

QWidget *formCard(const QString &title, QWidget *child)
{
    return new SectionCard({ .child = child, .title = title });
}

QVBoxLayout *column(QWidget *holder, int spacing = 12)
{
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

/// Two fields in one box, side by side or one above the other as the owner arranges it.
QWidget *clientPairRow(QWidget *first, QWidget *second, QBoxLayout *&layout)
{
    auto *row = new QWidget;
    layout = new QBoxLayout(QBoxLayout::TopToBottom, row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    layout->addWidget(first, 1);
    layout->addWidget(second, 1);
    return row;
}

void setSideBySide(QBoxLayout *layout, bool sideBySide)
{
    layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

/// A switch with its title and subtitle, the switch at the row's end.
QWidget *labelledSwitch(ui::Switch *toggle, const QString &title, const QString &subtitle = {})
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(ui::theme().spacing.xxs);
    auto *heading = new QLabel(title);
    heading->setWordWrap(true);
    lines->addWidget(heading);
    if (!subtitle.isEmpty()) {
        auto *line = new QLabel(subtitle);
        line->setWordWrap(true);
        keepMutedText(line);
        lines->addWidget(line);
    }
    layout->addLayout(lines, 1);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

QLabel *mutedHint(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    keepMutedText(label);
    return label;
}

ui::TextField *clientTextField(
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

/// Keeps only the leading part of the input that fits `pattern`.
void keepLeading(ui::TextField *field, const QString &pattern)
{
    QObject::connect(field, &ui::TextField::textChanged, field,
        [field, expression = QRegularExpression(pattern)](const QString &text) {
            const QString kept = expression.match(text).captured(0);
            if (kept != text)
                field->setText(kept);
        });
}

template <typename E, std::size_t N>
QList<DropdownItem> enumItems(
    const std::array<jsonio::EnumName<E>, N> &names, const QStringList &labels)
{
    QList<DropdownItem> items;
    for (std::size_t index = 0; index < N; ++index)
        items.append({ .value = QString::fromLatin1(names[index].wire),
            .text = labels.value(qsizetype(index)) });
    return items;
}

template <typename E, std::size_t N>
std::optional<E> enumOf(const std::array<jsonio::EnumName<E>, N> &names, const QVariant &value)
{
    for (const auto &[option, wire] : names) {
        if (value.toString() == QLatin1String(wire))
            return option;
    }
    return std::nullopt;
}

template <typename E, std::size_t N>
QVariant wireOf(const std::array<jsonio::EnumName<E>, N> &names, const std::optional<E> &value)
{
    for (const auto &[option, wire] : names) {
        if (value == option)
            return QString::fromLatin1(wire);
    }
    return {};
}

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

ClientFormScreen::ClientFormScreen(state::Scope &scope, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _client(args.client)
    , _args(std::move(args))
    , _values(startingValues(_args))
{
    setObjectName(u"clientFormScreen"_s);
    _mayDiscount = signedInMay(scope, u"crm.set_client_discount"_s);
    if (const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider))
        _maxDiscount = company->maxClientDiscountPercentage;
    _duplicates = new ClientDuplicateCheck(
        scope, [this] { return _name ? _name->text() : QString(); }, this);

    auto *body = new QWidget;
    body->setObjectName(u"clientFormBody"_s);
    auto *stacked = column(body, 0);
    _importHolder = new QWidget;
    column(_importHolder, 0);
    stacked->addWidget(_importHolder);
    _columns = new QHBoxLayout;
    stacked->addLayout(_columns);
    _columns->setSpacing(ui::theme().spacing.lg);
    auto *leftHolder = new QWidget;
    _left = column(leftHolder, 16);
    _left->setAlignment(Qt::AlignTop);
    _rightHolder = new QWidget;
    _right = column(_rightHolder, 16);
    _right->setAlignment(Qt::AlignTop);
    _columns->addWidget(leftHolder, 1, Qt::AlignTop);
    _columns->addWidget(_rightHolder, 1, Qt::AlignTop);

    _typeCard = buildTypeCard();
    _basicCard = buildBasicCard();
    _pricingCard = buildPricingCard();
    _addressCard = buildAddressCard();
    _commissionCard = buildCommissionCard();
    _notesCard = buildNotesCard();
    fill(_values);
    _opened = formValues();
    connectAids();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"clientFormScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);

    auto *page = new QWidget;
    _page = column(page, 0);
    _page->addWidget(buildTitleBar());
    _page->addWidget(scroll, 1);
    auto *outer = column(this, 0);
    outer->addWidget(new FormShortcutsWrapper(page, { .onSave = [this] { submit(); } }));
    const AppLocalizations l10n = pageTexts(parent);
    _saveBar = new SaveButtonBar([this] { submit(); }, false,
        isEditing() ? texts::save(l10n) : texts::createNewClient(l10n), u"save"_s);
    _saveBar->setObjectName(u"clientFormSaveBar"_s);
    _page->addWidget(_saveBar);
    if (!isEditing())
        connect(
            _name, &ui::TextField::textChanged, _duplicates, &ClientDuplicateCheck::nameChanged);
    redraw();
    arrange();
    if (!isEditing())
        _connection = state::watch(
            scope, quickBooksConnectionProvider, this, [this](const auto &) { showImport(); });
    showImport();
}

ClientFormScreen::~ClientFormScreen() = default;

void ClientFormScreen::showImport()
{
    deleteLayoutItems(_importHolder->layout());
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
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const QColor green = argb(fixedcolors::kGreen500);
    line->addWidget(new IconView(u"check_circle"_s, 20, GlassAlert::foreground(green)));
    auto *text = new QLabel(texts::qbCustomerSelectedWillLink(l10n));
    text->setWordWrap(true);
    line->addWidget(text, 1);
    auto *forget = new ui::IconButton(u"close"_s);
    forget->setObjectName(u"clientImportForget"_s);
    forget->setToolTip(texts::close(l10n));
    connect(forget, &ui::IconButton::clicked, this, [this] {
        _qbCustomerId.reset();
        showImport();
    });
    line->addWidget(forget);
    auto *banner = new GlassAlert(row, green, std::nullopt, QMargins(12, 4, 4, 4));
    banner->setObjectName(u"clientImportedBanner"_s);
    _importHolder->layout()->addWidget(banner);
}

void ClientFormScreen::importCustomer()
{
    const QPointer<ClientFormScreen> self(this);
    runForOwner(this, [self, scope = &_scope]() -> QCoro::Task<> {
        auto choosing = LinkClientToQuickBooksDialog::choose(
            self, *scope, QString(), LinkClientToQuickBooksDialog::Purpose::import);
        const std::optional<QuickBooksCustomerRecord> chosen = co_await std::move(choosing);
        if (!self || !chosen)
            co_return;
        if (!chosen->linkedClientId.isEmpty()) {
            SnackBarHelper::showError(
                self, texts::qbCustomerAlreadyLinked(pageTexts(self), chosen->clientName));
            co_return;
        }
        self->fillFromCustomer(*chosen);
    });
}

void ClientFormScreen::fillFromCustomer(const QuickBooksCustomerRecord &customer)
{
    _qbCustomerId = customer.id.isEmpty() ? std::nullopt : std::optional<QString>(customer.id);
    const auto fill = [](ui::TextField *field, const QString &value) {
        if (!value.isEmpty())
            field->setText(value);
    };
    fill(_name, customer.name);
    fill(_email, customer.email);
    if (!customer.phone.isEmpty()) {
        _phone->setInitialValue(customer.phone);
        _values.phone = customer.phone;
    }
    if (!customer.mobile.isEmpty()) {
        _cell->setInitialValue(customer.mobile);
        _values.cell = customer.mobile;
    }
    fill(_street->textField(), customer.address);
    fill(_line2, customer.addressLine2);
    fill(_city, customer.city);
    fill(_state, customer.state);
    fill(_zip, customer.zipCode);
    fill(_country, customer.country);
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

QWidget *ClientFormScreen::buildTypeCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = column(holder);
    _typeSelector = new ClientTypeSelector(l10n, [this](ClientType type) {
        _values.type = type;
        if (type != ClientType::Dealer) {
            _values.dealerType.reset();
            _values.createAccount = false;
        }
        redraw();
    });
    layout->addWidget(_typeSelector);
    _dealerSection = new QWidget;
    QVBoxLayout *dealer = column(_dealerSection, 8);
    auto *heading = new QLabel(texts::dealerSubType(l10n));
    heading->setFont(ui::theme().font(ui::theme().text.titleSmall));
    dealer->addWidget(heading);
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
    dealer->addWidget(_dealerSelector);
    layout->addWidget(_dealerSection);
    return formCard(texts::clientType(l10n), holder);
}

QWidget *ClientFormScreen::buildBasicCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = column(holder);
    _avatar = new ClientAvatarButton(40);
    _avatar->setObjectName(u"clientAvatar"_s);
    connect(_avatar, &ClientAvatarButton::clicked, this, &ClientFormScreen::pickAvatar);
    layout->addWidget(_avatar, 0, Qt::AlignHCenter);
    _name = AppFormField::name(
        texts::clientName(l10n), [l10n] { return texts::pleaseEnterName(l10n); });
    _name->setObjectName(u"clientName"_s);
    _name->setHelperText(texts::clientNameHelper(l10n));
    _account = new ClientAccountField(_scope);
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
            if (!created)
                _values.priceListId = priceListAfterChoosing(account, _values.priceListId);
            redraw();
        });
    connect(_account, &ClientAccountField::cleared, this, [this] {
        _values.accountId.reset();
        _values.accountText.clear();
        redraw();
    });
    layout->addWidget(clientPairRow(_name, _account, _namePair));
    auto *duplicates
        = new ClientDuplicatePanel(*_duplicates, ClientDuplicatePanel::RowAction::open, l10n);
    connect(duplicates, &ClientDuplicatePanel::clientChosen, this, &ClientFormScreen::openClient);
    layout->addWidget(duplicates);
    duplicates->setVisible(false);

    _createAccount = new ui::Switch;
    _createAccount->setObjectName(u"clientCreateAccount"_s);
    connect(_createAccount, &ui::Switch::toggled, this, [this](bool on) {
        _values.createAccount = on;
        redraw();
    });
    _createAccountRow = labelledSwitch(_createAccount, texts::createAccountWithClient(l10n),
        texts::createAccountWithClientDescription(l10n));
    layout->addWidget(_createAccountRow);

    _email = AppFormField::email(
        [l10n](const QString &text) {
            const QString trimmed = text.trimmed();
            return trimmed.isEmpty() || trimmed.contains(u'@') ? QString()
                                                               : texts::pleaseEnterValidEmail(l10n);
        },
        texts::clientEmailHelper(l10n));
    _email->setObjectName(u"clientEmail"_s);
    layout->addWidget(_email);

    const std::optional<QString> country
        = PhoneInputField::companyCountryOf(_scope.read(authProvider));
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
    layout->addWidget(clientPairRow(_phone, _cell, _phonePair));

    _language = new DocumentLanguageField(l10n, [this](std::optional<QString> code) {
        _values.locale = std::move(code);
        redraw();
    });
    layout->addWidget(_language);

    _source = new AppDropdownField(l10n, texts::clientSource(l10n));
    _source->setObjectName(u"clientSourceField"_s);
    _source->setHelperText(texts::clientSourceHelper(l10n));
    QList<DropdownItem> sources;
    for (const ClientSource source : kClientSources)
        sources.append(
            { .value = clientSourceApiValue(source), .text = clientSourceLabel(l10n, source) });
    _source->setItems(std::move(sources));
    _source->setOnChanged([this](const QVariant &value) {
        _values.source = clientSourceFromApi(value.toString());
        redraw();
    });
    layout->addWidget(_source);
    return formCard(texts::basicInfo(l10n), holder);
}

QWidget *ClientFormScreen::buildPricingCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = column(holder);
    const QString maximum = QString::number(_maxDiscount, 'f', 0);
    _discount = new AppFormField({ .label = texts::defaultDiscountPercent(l10n),
        .helperText = texts::defaultDiscountHelper(l10n, maximum),
        .prefixIcon = u"percent"_s,
        .validator =
            [this, l10n, maximum](const QString &text) {
                return discountProblem(
                    text, _maxDiscount, texts::discountRangeError(l10n, maximum));
            },
        .inputFormatters = { std::make_shared<NumericInputFormatter>(2, 0.0, 100.0) },
        .inputHints = Qt::ImhFormattedNumbersOnly });
    _discount->setObjectName(u"clientDiscount"_s);
    _discount->setSuffixText(u"%"_s);
    _discount->setVisible(_mayDiscount);
    layout->addWidget(_discount);

    const auto flag = [&](ui::Switch *&toggle, const QString &name, const QString &title,
                          const QString &subtitle, bool ClientFormValues::*member) {
        toggle = new ui::Switch;
        toggle->setObjectName(name);
        connect(toggle, &ui::Switch::toggled, this, [this, member](bool on) {
            _values.*member = on;
            redraw();
        });
        layout->addWidget(labelledSwitch(toggle, title, subtitle));
    };
    flag(_poRequired, u"clientPoRequired"_s, texts::poRequired(l10n),
        texts::poRequiredDescription(l10n), &ClientFormValues::poRequired);
    flag(_taxExempt, u"clientTaxExempt"_s, texts::taxExempt(l10n),
        texts::taxExemptDescription(l10n), &ClientFormValues::taxExempt);
    _surcharge = new SurchargeOverrideField(
        _scope, _values.surchargeOverride, [this](std::optional<bool> value) {
            _values.surchargeOverride = value;
            redraw();
        });
    layout->addWidget(_surcharge);
    flag(_creditEnabled, u"clientCreditEnabled"_s, texts::creditLimitEnabled(l10n), {},
        &ClientFormValues::creditLimitEnabled);

    const DisplayCurrency currency
        = displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull());
    _creditLimit = clientTextField(u"clientCreditLimit"_s, texts::creditLimit(l10n),
        texts::creditLimitHelper(l10n), u"attach_money"_s);
    _creditLimit->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        _creditLimit->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency.code) });
    if (_client && _client->creditLimit)
        _creditLimit->setText(CurrencyInputFormatter::format(currency.code, *_client->creditLimit));
    _creditNotes = clientTextField(u"clientCreditNotes"_s, texts::notes(l10n),
        texts::creditLimitNotesHelper(l10n), u"notes"_s);
    _creditFields = clientPairRow(_creditLimit, _creditNotes, _creditPair);
    layout->addWidget(_creditFields);
    return formCard(texts::pricingAndTerms(l10n), holder);
}

QWidget *ClientFormScreen::buildAddressCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = column(holder);
    layout->addWidget(mutedHint(texts::addressSearchHelper(l10n)));
    _street = AddressAutocompleteField::forScope(_scope, l10n,
        { .label = texts::streetAddress(l10n),
            .hint = texts::startTypingAddress(l10n),
            .prefixIcon = u"search"_s,
            .onAddressSelected
            = [this](const AddressDetails &details) { onAddressSelected(details); } });
    _street->setObjectName(u"clientStreet"_s);
    layout->addWidget(_street);
    _line2 = clientTextField(u"clientAddressLine2"_s, texts::addressLine2(l10n),
        texts::addressLine2Helper(l10n), u"apartment"_s);
    layout->addWidget(_line2);
    auto *place = new QHBoxLayout;
    _city = clientTextField(u"clientCity"_s, texts::city(l10n));
    _state = clientTextField(u"clientState"_s, texts::state(l10n));
    place->addWidget(_city, 2);
    place->addWidget(_state, 1);
    layout->addLayout(place);
    auto *postal = new QHBoxLayout;
    _zip = clientTextField(u"clientZip"_s, texts::zipCode(l10n));
    _country = clientTextField(u"clientCountry"_s, texts::country(l10n));
    postal->addWidget(_zip, 1);
    postal->addWidget(_country, 1);
    layout->addLayout(postal);
    _locationHolder = new QWidget;
    column(_locationHolder, 0);
    layout->addWidget(_locationHolder);
    return formCard(texts::address(l10n), holder);
}

QWidget *ClientFormScreen::buildCommissionCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = column(holder);
    _commissionEnabled = new ui::Switch;
    _commissionEnabled->setObjectName(u"clientCommissionEnabled"_s);
    connect(_commissionEnabled, &ui::Switch::toggled, this, [this](bool on) {
        _values.commissionEnabled = on;
        redraw();
    });
    layout->addWidget(labelledSwitch(_commissionEnabled, texts::commissionAmount(l10n),
        texts::commissionEnabledDescription(l10n)));
    _commissionFields = new QWidget;
    QVBoxLayout *fields = column(_commissionFields);
    _commissionType = new AppDropdownField(l10n, texts::commissionType(l10n));
    _commissionType->setObjectName(u"clientCommissionType"_s);
    _commissionType->setHelperText(texts::commissionTypeHelper(l10n));
    _commissionType->setItems(enumItems(kCommissionTypeNames,
        { texts::commissionTypeInclusive(l10n), texts::commissionTypeDeductive(l10n) }));
    _commissionType->setOnChanged([this](const QVariant &value) {
        _values.commissionType = enumOf(kCommissionTypeNames, value);
        redraw();
    });
    fields->addWidget(_commissionType);
    _rateType = new AppDropdownField(l10n, texts::commissionRateType(l10n));
    _rateType->setObjectName(u"clientCommissionRateType"_s);
    _rateType->setHelperText(texts::commissionRateTypeHelper(l10n));
    _rateType->setItems(enumItems(kCommissionRateTypeNames,
        { texts::percentage(l10n), texts::commissionFixedAmount(l10n),
            texts::commissionRateBoth(l10n) }));
    _rateType->setOnChanged([this](const QVariant &value) {
        _values.commissionRateType = enumOf(kCommissionRateTypeNames, value);
        redraw();
    });
    fields->addWidget(_rateType);
    _percentage = clientTextField(u"clientCommissionPercentage"_s,
        texts::commissionPercentage(l10n), texts::commissionPercentageHelper(l10n), u"percent"_s);
    keepLeading(_percentage, u"^\\d{0,3}\\.?\\d{0,2}"_s);
    fields->addWidget(_percentage);
    _fixedAmount = clientTextField(u"clientCommissionFixed"_s, texts::commissionFixedAmount(l10n),
        texts::commissionFixedAmountHelper(l10n), u"attach_money"_s);
    keepLeading(_fixedAmount, u"^\\d*\\.?\\d{0,2}"_s);
    fields->addWidget(_fixedAmount);
    _commissionVisible = new ui::Switch;
    _commissionVisible->setObjectName(u"clientCommissionVisible"_s);
    connect(_commissionVisible, &ui::Switch::toggled, this,
        [this](bool on) { _values.commissionVisibleToCustomer = on; });
    fields->addWidget(labelledSwitch(_commissionVisible, texts::commissionVisibleToCustomer(l10n),
        texts::commissionVisibleToCustomerDescription(l10n)));
    _commissionNotes = clientTextField(u"clientCommissionNotes"_s, texts::commissionNotes(l10n),
        texts::commissionNotesHelper(l10n), u"notes"_s);
    fields->addWidget(_commissionNotes);
    layout->addWidget(_commissionFields);
    return formCard(texts::commissionAmount(l10n), holder);
}

QWidget *ClientFormScreen::buildNotesCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = column(holder);
    _notes = new ui::TextArea(texts::notes(l10n), 4);
    _notes->setObjectName(u"clientNotes"_s);
    _notes->setHelperText(texts::clientNotesHelper(l10n));
    layout->addWidget(_notes);
    _tags = new ClientTagsField(
        l10n, _values.tags, [this](const QStringList &tags) { _values.tags = tags; });
    layout->addWidget(_tags);
    layout->addWidget(mutedHint(texts::tagsHelper(l10n)));
    return formCard(texts::notesAndTags(l10n), holder);
}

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
    _street->textField()->setText(values.address);
    _line2->setText(values.addressLine2);
    _city->setText(values.city);
    _state->setText(values.state);
    _zip->setText(values.zipCode);
    _country->setText(values.country);
    _commissionEnabled->setChecked(values.commissionEnabled);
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
    return texts::clientName(l10n);
}

void ClientFormScreen::redraw()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool dealer = _values.type == ClientType::Dealer;
    _typeSelector->setType(_values.type);
    _dealerSection->setVisible(dealer);
    _dealerSelector->setValue(_values.dealerType, _values.dealerTypeCustom);
    _name->setLabel(nameLabel());
    _createAccountRow->setVisible(!isEditing() && !_values.accountId && dealer);
    if (_createAccount->isChecked() != _values.createAccount)
        _createAccount->setChecked(_values.createAccount);
    const bool followsAccount
        = _values.accountId || !_values.accountText.trimmed().isEmpty() || _values.createAccount;
    _language->setLocale(_values.locale,
        followsAccount ? texts::documentLanguageSameAsAccount(l10n)
                       : texts::documentLanguageSameAsCompany(l10n));
    _source->setValue(
        _values.source ? QVariant(clientSourceApiValue(*_values.source)) : QVariant());
    _creditFields->setVisible(_values.creditLimitEnabled);
    _commissionFields->setVisible(_values.commissionEnabled);
    const auto rate = _values.commissionRateType;
    _percentage->setVisible(
        rate == CommissionRateType::Percentage || rate == CommissionRateType::Both);
    _fixedAmount->setVisible(rate == CommissionRateType::Fixed || rate == CommissionRateType::Both);
}

void ClientFormScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void ClientFormScreen::arrange()
{
    const int available = width();
    setSideBySide(_namePair, available >= kRowsFrom);
    setSideBySide(_phonePair, available >= kRowsFrom);
    setSideBySide(_creditPair, available >= kRowsFrom && available < kColumnsFrom);
    const bool wide = available >= kColumnsFrom;
    if (_wide == wide)
        return;
    _wide = wide;
    const QList<QWidget *> left = wide ? QList<QWidget *> { _typeCard, _basicCard, _addressCard }
                                       : QList<QWidget *> { _typeCard, _basicCard, _pricingCard,
                                             _addressCard, _commissionCard, _notesCard };
    const QList<QWidget *> right = wide
        ? QList<QWidget *> { _pricingCard, _commissionCard, _notesCard }
        : QList<QWidget *> {};
    for (QWidget *widget : left)
        _left->addWidget(widget);
    for (QWidget *widget : right)
        _right->addWidget(widget);
    _rightHolder->setVisible(wide);
    const int margin = wide ? 24 : 16;
    _columns->setContentsMargins(margin, ui::theme().spacing.lg, margin, ui::theme().spacing.xl);
    _importHolder->layout()->setContentsMargins(margin, ui::theme().spacing.lg, margin, 0);
}

void ClientFormScreen::onAddressSelected(const AddressDetails &details)
{
    const auto fill = [](ui::TextField *field, const std::optional<QString> &value) {
        if (value && !value->isEmpty())
            field->setText(*value);
    };
    fill(_street->textField(), details.street);
    fill(_city, details.city);
    fill(_state, details.state);
    // As the suggestion gives it; filling it from here looks nothing up.
    fill(_zip, details.postalCode);
    fill(_country, details.country);
    if (details.latitude && details.longitude) {
        _values.latitude = details.latitude;
        _values.longitude = details.longitude;
    }
    _values.formattedAddress = details.formattedAddress;
    showLocation();
}

void ClientFormScreen::connectAids()
{
    _emailPicture = new ClientEmailPicture(_scope, this);
    connect(_email, &ui::TextField::textChanged, _emailPicture, &ClientEmailPicture::emailChanged);
    connect(_emailPicture, &ClientEmailPicture::found, this, [this](const QString &url) {
        _values.avatarUrl = url;
        showAvatar();
        SnackBarHelper::showSuccess(this, texts::gravatarApplied(pageTexts(this)));
    });
    connect(_name, &ui::TextField::textChanged, this, &ClientFormScreen::showAvatar);
    connect(_zip->lineEdit(), &QLineEdit::textEdited, this, &ClientFormScreen::lookUpPostalCode);
    showAvatar();
    showLocation();
}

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

void ClientFormScreen::pickAvatar()
{
    if (_saving)
        return;
    const QPointer<ClientFormScreen> self(this);
    openClientAvatarPicker(this, _scope, avatarName(), _values.avatarUrl.value_or(QString()),
        [self](const std::optional<QString> &url) {
            if (!self)
                return;
            self->_values.avatarUrl = url;
            self->_values.avatarChanged = true;
            self->_emailPicture->userChosePicture();
            self->showAvatar();
        });
}

void ClientFormScreen::lookUpPostalCode(const QString &text)
{
    const auto session = _scope.read(authProvider);
    const auto settings = _scope.read(userSettingsProvider);
    const bool allowUs = clientAllowsUsZipLookup(PhoneInputField::companyCountryOf(session),
        settings.hasValue() ? settings.value().locale : u"en-US"_s);
    if (!clientPostalServiceNamed(text, allowUs))
        return;
    const auto service = _scope.read(cepLookupServiceProvider);
    const QPointer<ClientFormScreen> self(this);
    runForOwner(this, [self, service, text, allowUs]() -> QCoro::Task<> {
        auto looking = service->lookup(text, allowUs);
        const std::optional<CepAddress> found = co_await std::move(looking);
        // A further keystroke made this answer stale.
        if (!self || !found || self->_zip->text() != text)
            co_return;
        self->fillFromPostalCode(*found);
    });
}

void ClientFormScreen::fillFromPostalCode(const CepAddress &found)
{
    const auto fillEmpty = [](ui::TextField *field, const QString &value) {
        if (field->text().trimmed().isEmpty() && !value.isEmpty())
            field->setText(value);
    };
    fillEmpty(_street->textField(), found.fullStreet());
    fillEmpty(_city, found.city);
    fillEmpty(_state, found.state);
    fillEmpty(_country, found.country);
}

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
                    _values.latitude.reset();
                    _values.longitude.reset();
                    _values.placeId.reset();
                    _values.formattedAddress.reset();
                    showLocation();
                } },
        _locationHolder));
}

ClientFormValues ClientFormScreen::formValues() const
{
    ClientFormValues values = _values;
    values.name = _name->text();
    values.email = _email->text();
    values.discount = _discount->text();
    values.creditLimit = _creditLimit->text().trimmed().isEmpty()
        ? std::nullopt
        : std::optional(CurrencyInputFormatter::parse(_creditLimit->text()));
    values.creditLimitNotes = _creditNotes->text();
    values.address = _street->textField()->text();
    values.addressLine2 = _line2->text();
    values.city = _city->text();
    values.state = _state->text();
    values.zipCode = _zip->text();
    values.country = _country->text();
    values.commissionPercentage = _percentage->text();
    values.commissionFixedAmount = _fixedAmount->text();
    values.commissionNotes = _commissionNotes->text();
    values.notes = _notes->text();
    values.tags = _tags->tags();
    return values;
}

bool ClientFormScreen::validate()
{
    const bool name = _name->validate();
    const bool email = _email->validate();
    const bool discount = !_mayDiscount || _discount->validate();
    return name && email && discount;
}

void ClientFormScreen::setSaving(bool saving)
{
    _saving = saving;
    _saveBar->setSaving(saving);
}

void ClientFormScreen::submit()
{
    if (_saving || !validate())
        return;
    runForOwner(this, [this] { return save(); });
}

QCoro::Task<> ClientFormScreen::save()
{
    QPointer<ClientFormScreen> self(this);
    setSaving(true);
    const ClientFormValues values = formValues();
    const auto notifier = _scope.notifier(clientWritesProvider);
    std::optional<Client> created;
    std::exception_ptr failure;
    try {
        if (_client) {
            auto updating
                = notifier->updateClient(clientUpdateRequest(_client->id, values, _opened));
            co_await std::move(updating);
        } else {
            auto creating = notifier->createClient(clientCreateRequest(values));
            created = co_await std::move(creating);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        setSaving(false);
        try {
            std::rethrow_exception(failure);
        } catch (const ClientEmailExistsException &taken) {
            showClientEmailExists(this, taken);
        } catch (...) {
            SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
        }
        co_return;
    }
    if (created && _qbCustomerId) {
        auto linking = linkCustomer(created->id, *_qbCustomerId);
        co_await std::move(linking);
        if (!self)
            co_return;
    }
    if (created) {
        auto asking = afterCreate(*created);
        co_await std::move(asking);
        co_return;
    }
    SnackBarHelper::showSuccess(window(), texts::clientUpdated(pageTexts(this)));
    leave();
}

QCoro::Task<> ClientFormScreen::linkCustomer(QString clientId, QString customerId)
{
    const auto repository = _scope.read(quickBooksDatasourceProvider);
    try {
        auto linking = repository->createCustomerMapping(clientId, customerId);
        co_await std::move(linking);
    } catch (...) {
        // The client stays created: a missing link is only worth the log.
        debugLog(u"Error creating QB customer mapping: "_s
            + friendlyErrorMessage(std::current_exception()));
    }
}

QCoro::Task<> ClientFormScreen::afterCreate(Client created)
{
    QPointer<ClientFormScreen> self(this);
    router::Router *router = routerOf(this);
    auto asking = askAfterClientCreated(this);
    const ClientCreatedAnswer answer = co_await std::move(asking);
    if (self && router)
        navigateAfterClientCreated(*router, answer, created.id);
}

void ClientFormScreen::leave()
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    if (router->canPop())
        router->pop(true);
    else
        router->go(locationOf(routeids::clients));
}

void ClientFormScreen::openClient(const Client &client)
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    const QString location = locationOf(routeids::clientDetail, { { u"id", client.id } });
    if (router->canPop())
        router->pop();
    router->go(location);
}
