#include "presentation/features/clients/accounts/account_form_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/shortcuts/form_shortcuts_wrapper.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/page_texts.h"
#include "l10n/texts/accounts_screens.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/accounts/account_type_label.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/document_language_field.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/clients/accounts/account_default_choices.h"
#include "presentation/features/clients/accounts/account_types_notifier.h"
#include "presentation/features/clients/accounts/payment_terms_field.h"
#include "presentation/features/clients/client_form/client_form_values.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/switch.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAccountRowsFrom = 900;
constexpr int kAccountColumnsFrom = 1024;

QVBoxLayout *accountColumn(QWidget *holder, int spacing = 12)
{
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

ui::TextField *accountTextField(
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

/// Fields in one box, side by side from the rows' width on, else one above the other.
QWidget *accountRow(QList<QWidget *> fields, QList<QBoxLayout *> &rows)
{
    auto *row = new QWidget;
    auto *layout = new QBoxLayout(QBoxLayout::TopToBottom, row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    for (QWidget *field : fields)
        layout->addWidget(field, 1);
    rows.append(layout);
    return row;
}

QWidget *accountSwitchRow(ui::Switch *toggle, const QString &title, const QString &subtitle)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(ui::theme().spacing.xxs);
    auto *heading = new QLabel(title);
    heading->setWordWrap(true);
    lines->addWidget(heading);
    auto *line = new QLabel(subtitle);
    line->setWordWrap(true);
    keepMutedText(line);
    lines->addWidget(line);
    layout->addLayout(lines, 1);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

/// Keeps only the leading part of the input that fits `pattern`.
void keepAccountInput(ui::TextField *field, const QString &pattern)
{
    QObject::connect(field, &ui::TextField::textChanged, field,
        [field, expression = QRegularExpression(pattern)](const QString &text) {
            const QString kept = expression.match(text).captured(0);
            if (kept != text)
                field->setText(kept);
        });
}

AccountFormValues startingAccountValues(const AccountFormScreen::Args &args)
{
    if (args.account)
        return accountFormValuesOf(*args.account);
    if (args.prefill)
        return accountFormValuesOf(*args.prefill);
    return {};
}

} // namespace

AccountFormScreen::AccountFormScreen(state::Scope &scope, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _account(std::move(args.account))
    , _values(startingAccountValues({ _account, args.prefill }))
    , _currency(displayCurrencyOf(scope.read(userSettingsProvider).valueOrNull()).code)
{
    setObjectName(u"accountFormScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    if (const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider))
        _maxDiscount = company->maxClientDiscountPercentage;

    auto *body = new QWidget;
    body->setObjectName(u"accountFormBody"_s);
    _columns = new QHBoxLayout(body);
    _columns->setSpacing(ui::theme().spacing.lg);
    auto *leftHolder = new QWidget;
    _left = accountColumn(leftHolder, 16);
    _left->setAlignment(Qt::AlignTop);
    _rightHolder = new QWidget;
    _right = accountColumn(_rightHolder, 16);
    _right->setAlignment(Qt::AlignTop);
    _columns->addWidget(leftHolder, 1, Qt::AlignTop);
    _columns->addWidget(_rightHolder, 1, Qt::AlignTop);
    _cards = { buildBasicCard(), buildAddressCard(), buildPricingCard(), buildCommissionCard(),
        buildNotesCard() };
    fill();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"accountFormScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    auto *page = new QWidget;
    _page = accountColumn(page, 0);
    // The edit page's wrapper carries the title of an edit.
    if (!isEditing())
        _page->addWidget(formTitleBar(texts::newAccount(l10n), u"accountFormTitle"_s));
    _page->addWidget(scroll, 1);
    accountColumn(this, 0)->addWidget(
        new FormShortcutsWrapper(page, { .onSave = [this] { submit(); } }));
    _saveBar = new SaveButtonBar([this] { submit(); }, false,
        isEditing() ? texts::saveChanges(l10n) : texts::save(l10n), u"save"_s);
    _saveBar->setObjectName(u"accountFormSaveBar"_s);
    _page->addWidget(_saveBar);
    _types
        = state::watch(scope, accountTypesProvider, this, [this](const auto &) { renderTypes(); });
    renderTypes();
    redraw();
    arrange();
}

AccountFormScreen::~AccountFormScreen() = default;

QWidget *AccountFormScreen::buildBasicCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = accountColumn(holder);
    _name = AppFormField::name(
        texts::accountName(l10n), [l10n] { return texts::requiredField(l10n); }, {}, u"business"_s);
    _name->setObjectName(u"accountName"_s);
    _name->setHelperText(texts::accountNameHelper(l10n));
    layout->addWidget(_name);

    _type = new AppDropdownField(l10n, texts::accountType(l10n));
    _type->setObjectName(u"accountType"_s);
    _type->setHelperText(texts::accountTypeHelper(l10n));
    _status = new AppDropdownField(l10n, texts::status(l10n));
    _status->setObjectName(u"accountStatus"_s);
    _status->setHelperText(texts::accountStatusHelper(l10n));
    _status->setItems({ { .value = u"active"_s, .text = texts::active(l10n) },
        { .value = u"inactive"_s, .text = texts::inactive(l10n) } });
    _status->setOnChanged([this](const QVariant &value) {
        _values.status = value.toString();
        redraw();
    });
    layout->addWidget(accountRow({ _type, _status }, _rows));

    _email = AppFormField::email(
        [l10n](const QString &text) {
            const QString trimmed = text.trimmed();
            return trimmed.isEmpty() || trimmed.contains(u'@') ? QString()
                                                               : texts::pleaseEnterValidEmail(l10n);
        },
        texts::accountEmailHelper(l10n));
    _email->setObjectName(u"accountEmail"_s);
    const std::optional<QString> country
        = PhoneInputField::companyCountryOf(_scope.read(authProvider));
    const auto phoneField
        = [&](const QString &name, const QString &label, const QString &helper, const QString &icon,
              std::optional<QString> AccountFormValues::*member) {
              auto *field = new PhoneInputField(l10n,
                  { .label = label,
                      .caption = helper,
                      .initialValue = (_values.*member).value_or(QString()),
                      .prefixIcon = icon,
                      .companyCountry = country });
              field->setObjectName(name);
              connect(field, &PhoneInputField::changed, this,
                  [this, member](const QString &number) { _values.*member = number; });
              return field;
          };
    _phone = phoneField(u"accountPhone"_s, texts::phone(l10n), texts::accountPhoneHelper(l10n),
        u"phone"_s, &AccountFormValues::phone);
    _cell = phoneField(u"accountCell"_s, texts::cellPhone(l10n), texts::accountCellHelper(l10n),
        u"smartphone"_s, &AccountFormValues::cell);
    layout->addWidget(accountRow({ _email, _phone, _cell }, _rows));

    _language = new DocumentLanguageField(l10n, [this](std::optional<QString> code) {
        _values.locale = std::move(code);
        redraw();
    });
    layout->addWidget(_language);
    _fax = phoneField(
        u"accountFax"_s, texts::accountFaxLabel(l10n), {}, u"fax"_s, &AccountFormValues::fax);
    _website = accountTextField(u"accountWebsite"_s, texts::accountWebsiteLabel(l10n),
        texts::accountWebsiteHelper(l10n), u"language"_s);
    _website->lineEdit()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    _taxId
        = accountTextField(u"accountTaxId"_s, texts::taxId(l10n), texts::accountTaxIdHelper(l10n));
    layout->addWidget(accountRow({ _fax, _website, _taxId }, _rows));
    return new SectionCard({ .child = holder, .title = texts::basicInfo(l10n) });
}

QWidget *AccountFormScreen::buildAddressCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = accountColumn(holder);
    auto *hint = new QLabel(texts::accountAddressHelper(l10n));
    hint->setWordWrap(true);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(hint);
    layout->addWidget(hint);
    _street = AddressAutocompleteField::forScope(_scope, l10n,
        { .label = texts::streetAddress(l10n),
            .hint = texts::startTypingAddress(l10n),
            .prefixIcon = u"search"_s,
            .onAddressSelected
            = [this](const AddressDetails &details) { onAddressSelected(details); } });
    _street->setObjectName(u"accountStreet"_s);
    layout->addWidget(_street);
    _line2
        = accountTextField(u"accountAddressLine2"_s, texts::addressLine2(l10n), {}, u"apartment"_s);
    layout->addWidget(_line2);
    auto *place = new QHBoxLayout;
    _city = accountTextField(u"accountCity"_s, texts::city(l10n));
    _state = accountTextField(u"accountState"_s, texts::state(l10n));
    place->addWidget(_city, 2);
    place->addWidget(_state, 1);
    layout->addLayout(place);
    auto *postal = new QHBoxLayout;
    _zip = accountTextField(u"accountZip"_s, texts::zipCode(l10n));
    _country = accountTextField(u"accountCountry"_s, texts::country(l10n));
    postal->addWidget(_zip, 1);
    postal->addWidget(_country, 1);
    layout->addLayout(postal);
    return new SectionCard({ .child = holder, .title = texts::address(l10n) });
}

ui::Switch *AccountFormScreen::addSwitch(QVBoxLayout *layout, const QString &name,
    const QString &title, const QString &subtitle, bool AccountFormValues::*member)
{
    auto *toggle = new ui::Switch;
    toggle->setObjectName(name);
    connect(toggle, &ui::Switch::toggled, this, [this, member](bool on) {
        _values.*member = on;
        redraw();
    });
    layout->addWidget(accountSwitchRow(toggle, title, subtitle));
    _switches.append({ toggle, member });
    return toggle;
}

QWidget *AccountFormScreen::buildPricingCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = accountColumn(holder);
    addSwitch(layout, u"accountPoRequired"_s, texts::poRequired(l10n),
        texts::poRequiredDescription(l10n), &AccountFormValues::poRequired);
    addSwitch(layout, u"accountTaxExempt"_s, texts::taxExempt(l10n),
        texts::taxExemptDescription(l10n), &AccountFormValues::taxExempt);
    layout->addWidget(new SurchargeOverrideField(_scope, _values.surchargeOverride,
        [this](std::optional<bool> value) { _values.surchargeOverride = value; }));
    const QString maximum = QString::number(_maxDiscount, 'f', 0);
    _discount = new AppFormField({ .label = texts::defaultDiscountPercent(l10n),
        .helperText = texts::accountDefaultDiscountDescription(l10n),
        .prefixIcon = u"percent"_s,
        .validator =
            [this, l10n, maximum](const QString &text) {
                return discountProblem(
                    text, _maxDiscount, texts::discountRangeError(l10n, maximum));
            },
        .inputFormatters = { std::make_shared<NumericInputFormatter>(2, 0.0, _maxDiscount) },
        .inputHints = Qt::ImhFormattedNumbersOnly });
    _discount->setObjectName(u"accountDiscount"_s);
    _discount->setSuffixText(u"%"_s);
    layout->addWidget(_discount);
    _paymentTerms = new PaymentTermsField(_scope, _values.paymentTerms);
    layout->addWidget(_paymentTerms);
    _defaults = new AccountDefaultChoices(
        _scope, _values.defaultTaxRateId, _values.defaultProjectManagerId,
        [this](std::optional<QString> id) { _values.defaultTaxRateId = std::move(id); },
        [this](std::optional<QString> id) { _values.defaultProjectManagerId = std::move(id); },
        parentWidget());
    layout->addWidget(_defaults);
    auto *createClient = new QWidget;
    QVBoxLayout *createLayout = accountColumn(createClient);
    addSwitch(createLayout, u"accountCreateClient"_s, texts::createClientWithAccount(l10n),
        texts::createClientWithAccountDescription(l10n), &AccountFormValues::createClient);
    _createClientRow = createClient;
    layout->addWidget(createClient);
    return new SectionCard({ .child = holder, .title = texts::pricingAndTerms(l10n) });
}

QWidget *AccountFormScreen::buildCommissionCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = accountColumn(holder);
    addSwitch(layout, u"accountCommissionEnabled"_s, texts::commissionAmount(l10n),
        texts::defaultCommissionDescription(l10n), &AccountFormValues::commissionEnabled);
    _commissionFields = new QWidget;
    QVBoxLayout *fields = accountColumn(_commissionFields);
    _commissionType = new AppDropdownField(l10n, texts::commissionType(l10n));
    _commissionType->setObjectName(u"accountCommissionType"_s);
    _commissionType->setPrefixIcon(u"category"_s);
    _commissionType->setItems(
        { { .value = u"inclusive"_s, .text = texts::commissionTypeInclusive(l10n) },
            { .value = u"deductive"_s, .text = texts::commissionTypeDeductive(l10n) } });
    _commissionType->setOnChanged([this](const QVariant &value) {
        _values.commissionType = value.toString();
        redraw();
    });
    fields->addWidget(_commissionType);
    _rateType = new AppDropdownField(l10n, texts::commissionRateType(l10n));
    _rateType->setObjectName(u"accountCommissionRateType"_s);
    _rateType->setPrefixIcon(u"percent"_s);
    _rateType->setItems({ { .value = u"percentage"_s, .text = texts::percentage(l10n) },
        { .value = u"fixed"_s, .text = texts::commissionFixedAmount(l10n) },
        { .value = u"both"_s, .text = texts::commissionRateBoth(l10n) } });
    _rateType->setOnChanged([this](const QVariant &value) {
        _values.commissionRateType = value.toString();
        redraw();
    });
    fields->addWidget(_rateType);
    _percentage = accountTextField(
        u"accountCommissionPercentage"_s, texts::commissionPercentage(l10n), {}, u"percent"_s);
    _percentage->setSuffixText(u"%"_s);
    keepAccountInput(_percentage, u"^[0-9.]*"_s);
    fields->addWidget(_percentage);
    _fixedAmount = accountTextField(
        u"accountCommissionFixed"_s, texts::commissionFixedAmount(l10n), {}, u"attach_money"_s);
    InputFormatterBinding::bind(
        _fixedAmount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(_currency) });
    fields->addWidget(_fixedAmount);
    layout->addWidget(_commissionFields);
    return new SectionCard({ .child = holder, .title = texts::defaultCommission(l10n) });
}

QWidget *AccountFormScreen::buildNotesCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    QVBoxLayout *layout = accountColumn(holder);
    addSwitch(layout, u"accountCreditEnabled"_s, texts::creditLimitEnabled(l10n),
        texts::accountCreditLimitHelper(l10n), &AccountFormValues::creditLimitEnabled);
    _creditFields = new QWidget;
    QVBoxLayout *credit = accountColumn(_creditFields);
    _creditLimit = accountTextField(
        u"accountCreditLimit"_s, texts::sortByAmount(l10n), {}, u"account_balance_wallet"_s);
    InputFormatterBinding::bind(
        _creditLimit->lineEdit(), { std::make_shared<CurrencyInputFormatter>(_currency) });
    credit->addWidget(_creditLimit);
    _creditNotes = accountTextField(u"accountCreditNotes"_s, texts::notes(l10n),
        texts::accountCreditLimitNotesHelper(l10n), u"notes"_s);
    credit->addWidget(_creditNotes);
    layout->addWidget(_creditFields);
    _notes = new ui::TextArea(texts::notes(l10n), 4);
    _notes->setObjectName(u"accountNotes"_s);
    _notes->setHelperText(texts::accountNotesHelper(l10n));
    layout->addWidget(_notes);
    return new SectionCard({ .child = holder, .title = texts::notesAndTags(l10n) });
}

void AccountFormScreen::fill()
{
    _name->setText(_values.name);
    _email->setText(_values.email);
    _website->setText(_values.website);
    _taxId->setText(_values.taxId);
    _street->textField()->setText(_values.address);
    _line2->setText(_values.addressLine2);
    _city->setText(_values.city);
    _state->setText(_values.state);
    _zip->setText(_values.zipCode);
    _country->setText(_values.country);
    _discount->setText(_values.discount);
    _percentage->setText(_values.commissionPercentage);
    // Money is shown in the user's currency once; what the user types later stays.
    if (_account && _values.commissionFixedAmount)
        _fixedAmount->setText(
            CurrencyInputFormatter::format(_currency, *_values.commissionFixedAmount));
    if (_account && _values.creditLimit)
        _creditLimit->setText(CurrencyInputFormatter::format(_currency, *_values.creditLimit));
    _creditNotes->setText(_values.creditLimitNotes);
    _notes->setText(_values.notes);
    const AccountFormValues kept = _values;
    for (const auto &[toggle, member] : _switches)
        toggle->setChecked(kept.*member);
    _values = kept;
}

void AccountFormScreen::renderTypes()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto types = _scope.read(accountTypesProvider);
    _type->setVisible(!types.hasError());
    QList<DropdownItem> items { { .value = QString(),
        .text = texts::none(l10n),
        .textColor = ui::theme().colors.onSurfaceVariant } };
    for (const AccountTypeItem &type : types.valueOr({})) {
        if (type.isActive)
            items.append({ .value = type.slug,
                .text = type.isBuiltin ? accountTypeLabel(l10n, type.slug) : type.name });
    }
    _type->setItems(types.hasValue() ? items : QList<DropdownItem> {});
    if (types.hasValue()) {
        _type->setOnChanged([this](const QVariant &value) {
            const QString slug = value.toString();
            _values.type = slug.isEmpty() ? std::nullopt : std::optional(slug);
            redraw();
        });
    } else {
        _type->setOnChanged({});
    }
    _type->setValue(_values.type.value_or(QString()));
}

void AccountFormScreen::redraw()
{
    const AppLocalizations l10n = pageTexts(this);
    _type->setValue(_values.type.value_or(QString()));
    _status->setValue(_values.status);
    _language->setLocale(_values.locale, texts::documentLanguageSameAsCompany(l10n));
    _createClientRow->setVisible(!isEditing());
    _commissionFields->setVisible(_values.commissionEnabled);
    const auto &rate = _values.commissionRateType;
    _commissionType->setValue(_values.commissionType.value_or(QString()));
    _rateType->setValue(rate.value_or(QString()));
    _percentage->setVisible(rate == u"percentage"_s || rate == u"both"_s);
    _fixedAmount->setVisible(rate == u"fixed"_s || rate == u"both"_s);
    _creditFields->setVisible(_values.creditLimitEnabled);
    _defaults->setTaxExempt(_values.taxExempt);
}

void AccountFormScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void AccountFormScreen::arrange()
{
    const int available = width();
    for (QBoxLayout *row : _rows)
        row->setDirection(
            available >= kAccountRowsFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const bool wide = available >= kAccountColumnsFrom;
    if (_wide == wide)
        return;
    _wide = wide;
    for (int index = 0; index < _cards.size(); ++index)
        (wide && index >= 2 ? _right : _left)->addWidget(_cards.at(index));
    _rightHolder->setVisible(wide);
    const int margin = wide ? 24 : 16;
    _columns->setContentsMargins(margin, ui::theme().spacing.lg, margin, ui::theme().spacing.xl);
}

void AccountFormScreen::onAddressSelected(const AddressDetails &details)
{
    const auto put = [](ui::TextField *field, const std::optional<QString> &value) {
        if (value && !value->isEmpty())
            field->setText(*value);
    };
    put(_street->textField(), details.street);
    put(_city, details.city);
    put(_state, details.state);
    put(_zip, details.resolvedPostalCode());
    put(_country, details.country);
    if (details.latitude && details.longitude) {
        _values.latitude = details.latitude;
        _values.longitude = details.longitude;
    }
    _values.formattedAddress = details.formattedAddress;
}

AccountFormValues AccountFormScreen::formValues() const
{
    AccountFormValues values = _values;
    values.name = _name->text();
    values.email = _email->text();
    values.website = _website->text();
    values.taxId = _taxId->text();
    values.address = _street->textField()->text();
    values.addressLine2 = _line2->text();
    values.city = _city->text();
    values.state = _state->text();
    values.zipCode = _zip->text();
    values.country = _country->text();
    values.discount = _discount->text();
    values.paymentTerms = _paymentTerms->term();
    const auto money = [](const ui::TextField *field) {
        return field->text().trimmed().isEmpty()
            ? std::nullopt
            : std::optional(CurrencyInputFormatter::parse(field->text()));
    };
    values.creditLimit = money(_creditLimit);
    values.creditLimitNotes = _creditNotes->text();
    values.commissionPercentage = _percentage->text();
    values.commissionFixedAmount = money(_fixedAmount);
    values.notes = _notes->text();
    return values;
}

bool AccountFormScreen::validate()
{
    const bool name = _name->validate();
    const bool email = _email->validate();
    const bool discount = _discount->validate();
    return name && email && discount;
}

void AccountFormScreen::setSaving(bool saving)
{
    _saving = saving;
    _saveBar->setSaving(saving);
}

void AccountFormScreen::submit()
{
    if (_saving || !validate())
        return;
    runForOwner(this, [this] { return save(); });
}

QCoro::Task<> AccountFormScreen::save()
{
    QPointer<AccountFormScreen> self(this);
    setSaving(true);
    const AccountFormValues values = formValues();
    const auto accounts = _scope.notifier(accountsProvider);
    std::optional<Account> created;
    std::exception_ptr failure;
    try {
        if (_account) {
            auto updating = accounts->updateAccount(accountUpdateRequest(_account->id, values));
            co_await std::move(updating);
        } else {
            auto creating = accounts->createAccount(accountCreateRequest(values));
            created = co_await std::move(creating);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    setSaving(false);
    if (failure) {
        SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        co_return;
    }
    const AppLocalizations l10n = pageTexts(this);
    SnackBarHelper::showSuccess(window(),
        created ? texts::accountCreatedSuccess(l10n) : texts::accountUpdatedSuccess(l10n));
    router::Router *router = routerOf(this);
    if (!router)
        co_return;
    const QVariant result = created ? QVariant::fromValue(*created) : QVariant(true);
    if (router->canPop())
        router->pop(result);
    else
        router->go(locationOf(routeids::accounts));
}
