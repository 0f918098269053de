/*
 * Builds the form for creating or editing an account, holds its state in `_values` and turns it
 * into a create or update request on save. The constructor picks the starting values, builds the
 * cards, fills the inputs and then snapshots them in `_opened`; the order matters because the
 * cards read `_values` and the snapshot reads the inputs. Dropdowns, switches and phone fields
 * write to `_values` as they change, while plain texts, payment terms and money stay in their
 * widgets until formValues() merges them in. redraw() carries `_values` back to the dropdowns and
 * decides which inputs are visible.
 */
#include "presentation/features/clients/accounts/account_form_screen.h"

#include "core/route_ids/workspace_route_ids.h"
#include "data/labels/country_labels.h"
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
#include "presentation/common/company/company_country.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/surcharge_override_field.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/features/clients/accounts/account_default_choices.h"
#include "presentation/features/clients/accounts/account_types_notifier.h"
#include "presentation/features/clients/accounts/payment_terms_field.h"
#include "presentation/features/clients/client_form/client_form_values.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/switch.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
namespace form = recordform;

namespace {

// An account wins over a prefill, so prefill data passed along with an existing account is
// ignored. With neither, the struct's own defaults apply, such as the status "active".
AccountFormValues startingAccountValues(const AccountFormScreen::Args &args)
{
    if (args.account)
        return accountFormValuesOf(*args.account);
    if (args.prefill)
        return accountFormValuesOf(*args.prefill);
    return {};
}

} // namespace

// `_values` is built from the member `_account`, not from `args.account`, which has been moved
// from by then. This relies on `_account` being declared before `_values` in the class, as members
// are initialised in declaration order. `_currency` is read once here, so the money inputs keep
// that currency for as long as the page lives.
AccountFormScreen::AccountFormScreen(state::Scope &scope, Args args, QWidget *parent)
    : RecordFormPage(parent)
    , _scope(scope)
    , _account(std::move(args.account))
    , _values(startingAccountValues({ _account, args.prefill }))
    , _currency(displayCurrencyOf(scope.read(userSettingsProvider).valueOrNull()).code)
{
    setObjectName(u"accountFormScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    // Has to run before buildPricingCard(), which hands the limit to the discount field. Without a
    // signed-in company the member's default of 100 stays.
    if (const std::optional<AuthCompany> company = scope.read(signedInCompanyProvider))
        _maxDiscount = company->maxClientDiscountPercentage;
    QWidget *basic = buildBasicCard();
    QWidget *address = buildAddressCard();
    QWidget *pricing = buildPricingCard();
    QWidget *commission = buildCommissionCard();
    QWidget *notes = buildNotesCard();
    // Needs all the cards in place: it writes to inputs from each of them, and switching a toggle
    // on runs redraw(), which touches widgets across the whole form.
    fill();
    // Taken from the filled inputs rather than from `_values`, so that both sides of the later
    // comparison went through the same formatting and parsing. An amount that formatting rounds,
    // for instance, is rounded in the snapshot too and does not count as a change by the user.
    _opened = formValues();
    setUpPage({ .name = u"accountForm"_s,
        // The edit page's wrapper carries the title of an edit.
        .title
        = isEditing() ? nullptr : formTitleBar(texts::newAccount(l10n), u"accountFormTitle"_s),
        .cards = { .narrow = { basic, address, pricing, commission, notes },
            .left = { basic, address },
            .right = { pricing, commission, notes } },
        .rows = _rows,
        .saveLabel = isEditing() ? texts::saveChanges(l10n) : texts::save(l10n),
        .validate = [this] { return validate(); } });
    // The callback ignores its argument because renderTypes() reads the provider itself. The
    // subscription is kept in a member so that it lasts as long as the page.
    _types
        = state::watch(scope, accountTypesProvider, this, [this](const auto &) { renderTypes(); });
    // Draws the state the provider has right now, so the dropdown does not depend on a later
    // change to get its first list.
    renderTypes();
    redraw();
}

AccountFormScreen::~AccountFormScreen() = default;

// Creates the basic inputs and also fills `_rows`, which the constructor passes to setUpPage();
// this card must therefore be built before that call.
QWidget *AccountFormScreen::buildBasicCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    _name = AppFormField::name(
        texts::accountName(l10n), [l10n] { return texts::requiredField(l10n); }, {}, u"business"_s);
    _name->setObjectName(u"accountName"_s);
    _name->setHelperText(texts::accountNameHelper(l10n));

    _type = new AppDropdownField(l10n, texts::accountType(l10n));
    _type->setObjectName(u"accountType"_s);
    _type->setHelperText(texts::accountTypeHelper(l10n));
    _status = new AppDropdownField(l10n, texts::status(l10n));
    _status->setObjectName(u"accountStatus"_s);
    _status->setHelperText(texts::accountStatusHelper(l10n));
    // The values are the stored status names and only the texts are translated, so a change of
    // language does not alter what is saved.
    _status->setItems({ { .value = u"active"_s, .text = texts::active(l10n) },
        { .value = u"inactive"_s, .text = texts::inactive(l10n) } });
    _status->setOnChanged([this](const QVariant &value) {
        _values.status = value.toString();
        redraw();
    });

    _email = form::emailField(u"accountEmail"_s, texts::accountEmailHelper(l10n), l10n);
    const std::optional<QString> country
        = PhoneInputField::companyCountryOf(_scope.read(authProvider));
    // Makes one phone input bound to the given member of `_values`. The member pointer lets phone,
    // cell and fax share this code. The number is passed in at construction, which is why fill()
    // has no lines for these three fields.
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
              // Each edit goes straight into `_values`, and formValues() relies on that: it does
              // not ask the phone widgets for their text. The lambda copies `member`, since it
              // outlives this function's locals.
              connect(field, &PhoneInputField::changed, this,
                  [this, member](const QString &number) { _values.*member = number; });
              return field;
          };
    _phone = phoneField(u"accountPhone"_s, texts::phone(l10n), texts::accountPhoneHelper(l10n),
        u"phone"_s, &AccountFormValues::phone);
    _cell = phoneField(u"accountCell"_s, texts::cellPhone(l10n), texts::accountCellHelper(l10n),
        u"smartphone"_s, &AccountFormValues::cell);

    // A missing code is a valid choice and is stored as none; redraw() then shows it with the
    // "same as company" text.
    _language = new DocumentLanguageField(l10n, [this](std::optional<QString> code) {
        _values.locale = std::move(code);
        redraw();
    });
    _fax = phoneField(
        u"accountFax"_s, texts::accountFaxLabel(l10n), {}, u"fax"_s, &AccountFormValues::fax);
    _website = form::textField(u"accountWebsite"_s, texts::accountWebsiteLabel(l10n),
        texts::accountWebsiteHelper(l10n), u"language"_s);
    _website->lineEdit()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    _taxId = form::textField(u"accountTaxId"_s,
        countrylabels::taxId(l10n, companyCountryCode(_scope)), texts::accountTaxIdHelper(l10n));
    using Fields = QList<QWidget *>;
    // `_rows` is used by position just below: 0 is type and status, 1 is email and phones, 2 is
    // fax, website and tax id. Reordering this list moves the rows within the card.
    _rows = { new PairRow(_type, _status), new PairRow(Fields { _email, _phone, _cell }),
        new PairRow(Fields { _fax, _website, _taxId }) };
    return formSection(
        texts::basicInfo(l10n), { _name, _rows.at(0), _rows.at(1), _language, _rows.at(2) });
}

QWidget *AccountFormScreen::buildAddressCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    QLabel *hint = form::mutedHint(texts::accountAddressHelper(l10n));
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    // The callback runs with the details of an address and spreads them over the separate inputs.
    // The texts are later read back from those inputs, so corrections typed by hand are what gets
    // saved.
    _address = form::addressFields(
        _scope, l10n, u"account"_s, {}, [this](const AddressDetails &details) {
            _address.fill(details, details.resolvedPostalCode());
            // Both coordinates are required before either is stored, so a latitude is never
            // combined with the longitude of a different address.
            if (details.latitude && details.longitude) {
                _values.latitude = details.latitude;
                _values.longitude = details.longitude;
            }
            _values.formattedAddress = details.formattedAddress;
        });
    return formSection(texts::address(l10n), QList<QWidget *> { hint } + _address.rows());
}

// Creates a switch bound to one boolean of `_values` and returns its labelled row. Turning it
// stores the new state first and redraws after, because redraw() decides from `_values` what to
// show.
QWidget *AccountFormScreen::addSwitch(const QString &name, const QString &title,
    const QString &subtitle, bool AccountFormValues::*member)
{
    auto *toggle = new ui::Switch;
    toggle->setObjectName(name);
    connect(toggle, &ui::Switch::toggled, this, [this, member](bool on) {
        _values.*member = on;
        redraw();
    });
    // Remembers the pair so that fill() can set all the switches in one loop; a switch made
    // without this helper would need its own line there.
    _switches.append({ toggle, member });
    return form::switchRow(toggle, title, subtitle);
}

// The surcharge, payment terms and default choices take their starting values as constructor
// arguments, so `_values` must already hold them when this runs. fill() does not set these three
// again.
QWidget *AccountFormScreen::buildPricingCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    QWidget *poRequired = addSwitch(u"accountPoRequired"_s, texts::poRequired(l10n),
        texts::poRequiredDescription(l10n), &AccountFormValues::poRequired);
    QWidget *taxExempt = addSwitch(u"accountTaxExempt"_s, texts::taxExempt(l10n),
        texts::taxExemptDescription(l10n), &AccountFormValues::taxExempt);
    // The value has three states: none follows the company's default, while true and false
    // override it for this account.
    auto *surcharge = new SurchargeOverrideField(
        _scope, _values.surchargeOverride,
        [this](std::optional<bool> value) { _values.surchargeOverride = value; }, this);
    _discount = form::discountField(u"accountDiscount"_s,
        texts::accountDefaultDiscountDescription(l10n), _maxDiscount, _maxDiscount, l10n);
    // No change callback is given here; formValues() asks the field for its term instead.
    _paymentTerms = new PaymentTermsField(_scope, _values.paymentTerms);
    _defaults = new AccountDefaultChoices(
        _scope, _values.defaultTaxRateId, _values.defaultProjectManagerId,
        [this](std::optional<QString> id) { _values.defaultTaxRateId = std::move(id); },
        [this](std::optional<QString> id) { _values.defaultProjectManagerId = std::move(id); },
        this);
    // The row is kept in a member because redraw() hides it while editing: the choice to create a
    // client goes out only with a new account.
    _createClientRow = addSwitch(u"accountCreateClient"_s, texts::createClientWithAccount(l10n),
        texts::createClientWithAccountDescription(l10n), &AccountFormValues::createClient);
    return formSection(texts::pricingAndTerms(l10n),
        { poRequired, taxExempt, surcharge, _discount, _paymentTerms, _defaults,
            _createClientRow });
}

// Builds the commission switch and, in a container of their own, the inputs that depend on it.
// That lets redraw() show or hide the whole group with one call, and the rate type then decides
// between percentage and fixed amount inside it.
QWidget *AccountFormScreen::buildCommissionCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    QWidget *enabled = addSwitch(u"accountCommissionEnabled"_s, texts::commissionAmount(l10n),
        texts::defaultCommissionDescription(l10n), &AccountFormValues::commissionEnabled);
    _commissionType = new AppDropdownField(l10n, texts::commissionType(l10n));
    _commissionType->setObjectName(u"accountCommissionType"_s);
    _commissionType->setPrefixIcon(u"category"_s);
    _commissionType->setItems(form::commissionTypeItems(l10n));
    // Neither this handler nor the one for the rate type clears the amount inputs, so switching
    // back and forth does not lose what was typed.
    _commissionType->setOnChanged([this](const QVariant &value) {
        _values.commissionType = value.toString();
        redraw();
    });
    _rateType = new AppDropdownField(l10n, texts::commissionRateType(l10n));
    _rateType->setObjectName(u"accountCommissionRateType"_s);
    _rateType->setPrefixIcon(u"percent"_s);
    _rateType->setItems(form::commissionRateItems(l10n));
    _rateType->setOnChanged([this](const QVariant &value) {
        _values.commissionRateType = value.toString();
        redraw();
    });
    _percentage = form::textField(
        u"accountCommissionPercentage"_s, texts::commissionPercentage(l10n), {}, u"percent"_s);
    _percentage->setSuffixText(u"%"_s);
    // The pattern matches digits and dots from the start of the text: all of "12.5", but only "12"
    // of "12a5". It does not limit the number of dots; numberOrNone() does the real parsing when
    // the request is built.
    form::keepLeading(_percentage, u"^[0-9.]*"_s);
    _fixedAmount = form::textField(
        u"accountCommissionFixed"_s, texts::commissionFixedAmount(l10n), {}, u"attach_money"_s);
    // Uses the same currency formatter class that fill() formats with and formValues() parses
    // with; the three have to agree for an untouched amount to read back unchanged.
    InputFormatterBinding::bind(
        _fixedAmount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(_currency) });
    _commissionFields = new QWidget;
    ui::column(_commissionFields, ui::theme().spacing.md,
        { _commissionType, _rateType, _percentage, _fixedAmount });
    return formSection(texts::defaultCommission(l10n), { enabled, _commissionFields });
}

// Groups the credit limit and its notes in `_creditFields`, which follows the credit switch, while
// the general notes stay visible whatever the switch says.
QWidget *AccountFormScreen::buildNotesCard()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    QWidget *enabled = addSwitch(u"accountCreditEnabled"_s, texts::creditLimitEnabled(l10n),
        texts::accountCreditLimitHelper(l10n), &AccountFormValues::creditLimitEnabled);
    _creditLimit = form::textField(
        u"accountCreditLimit"_s, texts::sortByAmount(l10n), {}, u"account_balance_wallet"_s);
    InputFormatterBinding::bind(
        _creditLimit->lineEdit(), { std::make_shared<CurrencyInputFormatter>(_currency) });
    _creditNotes = form::textField(u"accountCreditNotes"_s, texts::notes(l10n),
        texts::accountCreditLimitNotesHelper(l10n), u"notes"_s);
    _creditFields = new QWidget;
    ui::column(_creditFields, ui::theme().spacing.md, { _creditLimit, _creditNotes });
    _notes = new ui::TextArea(texts::notes(l10n), 4);
    _notes->setObjectName(u"accountNotes"_s);
    _notes->setHelperText(texts::accountNotesHelper(l10n));
    return formSection(texts::notesAndTags(l10n), { enabled, _creditFields, _notes });
}

// Copies the starting values into the inputs once, from the constructor. Dropdowns and the
// language are left to renderTypes() and redraw(), and a few fields received their value when they
// were created. Calling it again later would overwrite typed text, since `_values` is not updated
// as plain texts change.
void AccountFormScreen::fill()
{
    _name->setText(_values.name);
    _email->setText(_values.email);
    _website->setText(_values.website);
    _taxId->setText(_values.taxId);
    _address.street->textField()->setText(_values.address);
    _address.line2->setText(_values.addressLine2);
    _address.city->setText(_values.city);
    _address.state->setText(_values.state);
    _address.zip->setText(_values.zipCode);
    _address.country->setText(_values.country);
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
    // Switching a toggle emits its signal, whose handler writes to `_values` and calls redraw() in
    // the middle of this loop. Reading from a copy and restoring it afterwards keeps the starting
    // values intact whatever those handlers do.
    const AccountFormValues kept = _values;
    for (const auto &[toggle, member] : _switches)
        toggle->setChecked(kept.*member);
    _values = kept;
}

// Rebuilds the type dropdown from the provider's current state: hidden on an error, empty and
// without a handler while there is no value, and selectable once the types are there. The chosen
// slug lives in `_values.type`, so it survives each rebuild and is still saved if the types cannot
// be loaded.
void AccountFormScreen::renderTypes()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto types = _scope.read(accountTypesProvider);
    _type->setVisible(!types.hasError());
    // An empty string stands for "none" in the list, because each item needs a value; the change
    // handler turns it back into a missing type.
    QList<DropdownItem> items { { .value = QString(), .text = texts::none(l10n), .textColor = [] {
                                     return ui::theme().colors.onSurfaceVariant;
                                 } } };
    for (const AccountTypeItem &type : types.valueOr({})) {
        // Inactive types are not offered. An account may still carry the slug of one, and it then
        // remains in `_values.type` although the list has no entry for it. Built-in types get a
        // translated label, others show their stored name.
        if (type.isActive)
            items.append({ .value = type.slug,
                .text = type.isBuiltin ? accountTypeLabel(l10n, type.slug) : type.name });
    }
    // `items` holds the "none" entry from the start, so it is replaced by an empty list while
    // there is no value; otherwise "none" would look like the only choice.
    _type->setItems(types.hasValue() ? items : QList<DropdownItem> {});
    if (types.hasValue()) {
        _type->setOnChanged([this](const QVariant &value) {
            const QString slug = value.toString();
            _values.type = slug.isEmpty() ? std::nullopt : std::optional(slug);
            redraw();
        });
    } else {
        // Drops a handler left from an earlier state, so a dropdown without loaded types cannot
        // change the stored one.
        _type->setOnChanged({});
    }
    _type->setValue(_values.type.value_or(QString()));
}

// Brings selections and visibility in line with `_values`. It leaves the text inputs alone, so it
// can run after any change without disturbing what is being typed. Hidden inputs keep their text
// too, and reappear with it when their switch is turned on again.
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
    _percentage->setVisible(form::ratesByPercentage(rate.value_or(QString())));
    _fixedAmount->setVisible(form::ratesByFixedAmount(rate.value_or(QString())));
    _creditFields->setVisible(_values.creditLimitEnabled);
    // Passed on at each redraw, so the default choices learn of a change as soon as the tax switch
    // is turned.
    _defaults->setTaxExempt(_values.taxExempt);
}

// Starts from `_values`, which is current for switches, dropdowns, phones and coordinates, and
// overwrites the parts whose latest state is only in the widgets. It changes nothing, so it serves
// both for the snapshot at opening and for the save. An input added without a callback needs a
// line here, or its edits are lost.
AccountFormValues AccountFormScreen::formValues() const
{
    AccountFormValues values = _values;
    values.name = _name->text();
    values.email = _email->text();
    values.website = _website->text();
    values.taxId = _taxId->text();
    values.address = _address.street->textField()->text();
    values.addressLine2 = _address.line2->text();
    values.city = _address.city->text();
    values.state = _address.state->text();
    values.zipCode = _address.zip->text();
    values.country = _address.country->text();
    values.discount = _discount->text();
    values.paymentTerms = _paymentTerms->term();
    // An input that is empty or holds only spaces means no amount, which is kept apart from an
    // amount of zero.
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

// Only name, email and discount are checked here; the other inputs do not hold up a save.
bool AccountFormScreen::validate()
{
    // The three results are gathered before they are combined. Joining the calls directly with &&
    // would stop at the first failure and leave the later fields without their error message.
    const bool name = _name->validate();
    const bool email = _email->validate();
    const bool discount = _discount->validate();
    return name && email && discount;
}

// Builds the request at once from the current inputs, so typing while the save is running does not
// alter what is sent. Both branches give runAction() a task of the same type: an edit yields true
// and a creation yields the new account.
void AccountFormScreen::save()
{
    const AccountFormValues values = formValues();
    const auto accounts = _scope.notifier(accountsProvider);
    // The lambdas assigned below are coroutines that use their captures after suspending. A
    // coroutine does not copy the captures of its lambda, so the function object has to stay alive
    // until the task has finished.
    std::function<QCoro::Task<QVariant>()> work;
    if (_account) {
        work = [accounts,
                   update = accountUpdateRequest(
                       _account->id, values, _opened)]() -> QCoro::Task<QVariant> {
            co_await accounts->updateAccount(update);
            co_return QVariant(true);
        };
    } else {
        work = [accounts, account = accountCreateRequest(values)]() -> QCoro::Task<QVariant> {
            const Account created = co_await accounts->createAccount(account);
            co_return QVariant::fromValue(created);
        };
    }
    runAction<QVariant>(
        this, std::move(work),
        [this, edited = isEditing()](QVariant result) {
            const AppLocalizations l10n = pageTexts(this);
            SnackBarHelper::showSuccess(window(),
                edited ? texts::accountUpdatedSuccess(l10n) : texts::accountCreatedSuccess(l10n));
            saveFlow().saved(result, locationOf(routeids::accounts));
        },
        // The form keeps what was typed, for another try.
        [this](const std::exception_ptr &) { saveFlow().refused(); });
}
