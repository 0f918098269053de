/*
 * Collects the fields of a new client in a sheet, writes the client to the backend and hands it to
 * the caller. show() opens the sheet and awaits its end; submit() validates and starts create(),
 * which looks for exact duplicates before it writes. A created client and an existing one picked
 * from the duplicate panel both leave through finish(), which stores the client and accepts. The
 * sheet can be destroyed while a coroutine waits, so the coroutines hold a QPointer to it and test
 * that before they touch members again.
 */
#include "presentation/common/clients/quick_client_create_dialog.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/email_rule.h"
#include "core/utils/optional_text.h"
#include "core/utils/provider_future.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/clients/account_matching.h"
#include "presentation/common/clients/account_picker_sheet.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/client_duplicate_check.h"
#include "presentation/common/clients/client_duplicate_panel.h"
#include "presentation/common/clients/client_email_exists.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/country_address_labels.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_suggestions_layer.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kQuickCreateSheetShare = 0.9;
constexpr int kCreatingSpinnerSize = 20;

/// Runs `onClick` when the read-only field is pressed anywhere but its end icon.
class PressFilter : public QObject {
public:
    // The parent owns the filter, so it lives as long as the field it serves.
    PressFilter(QObject *parent, std::function<void()> onClick)
        : QObject(parent)
        , _onClick(std::move(onClick))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Acts on the release and consumes it, so the line edit never handles that event; other
        // events pass on as usual.
        if (event->type() == QEvent::MouseButtonRelease) {
            _onClick();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> _onClick;
};

} // namespace

// The duplicate check must exist before buildForm(), which hands it to the panel by reference. Its
// name getter tests _name because that field is null until buildForm() creates it. The scope is
// kept by reference and must outlive the sheet.
QuickClientCreateDialog::QuickClientCreateDialog(
    state::Scope &scope, QuickClientCreateArgs args, QWidget *parent)
    : ui::BottomSheet(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _name(nullptr)
    , _email(nullptr)
    , _duplicates(new ClientDuplicateCheck(
          scope, [this] { return _name ? _name->text() : QString(); }, this))
{
    setObjectName(u"quickClientCreateDialog"_s);
    setHeightFraction(kQuickCreateSheetShare);
    buildForm();
    const QString name = _args.query.trimmed();
    _name->setText(name);
    // Connected after the prefill, so the query text set above does not reach nameChanged through
    // this connection; later edits do.
    connect(_name, &ui::TextField::textChanged, _duplicates, &ClientDuplicateCheck::nameChanged);
    // An account given by the caller wins over a match by name. Without an account and with a
    // blank query, the field stays empty.
    if (_args.accountId)
        chooseAccount(_args.accountId, _args.accountName);
    else if (!name.isEmpty())
        preselectAccountMatching(name);
    _name->setFocus();
}

QuickClientCreateDialog::~QuickClientCreateDialog() = default;

void QuickClientCreateDialog::buildForm()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *form = new QWidget;
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    auto *title = new QLabel(texts::quickClientCreate(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    layout->addWidget(title);

    _name = AppFormField::name(
        texts::clientName(l10n), [l10n] { return texts::clientNameRequired(l10n); });
    _name->setObjectName(u"quickClientName"_s);
    _name->setHelperText(texts::clientNameHelper(l10n));
    layout->addWidget(_name);
    auto *panel
        = new ClientDuplicatePanel(*_duplicates, ClientDuplicatePanel::RowAction::select, l10n);
    // Picking an existing client closes the sheet just as creating one does, so the caller handles
    // a single kind of answer.
    connect(panel, &ClientDuplicatePanel::clientChosen, this, &QuickClientCreateDialog::finish);
    layout->addWidget(panel);

    // The e-mail is optional: text that is empty after trimming passes, and only other text must
    // satisfy isEmailAddress.
    _email = AppFormField::email([l10n](const QString &text) {
        const QString trimmed = text.trimmed();
        return trimmed.isEmpty() || isEmailAddress(trimmed) ? QString()
                                                            : texts::pleaseEnterValidEmail(l10n);
    });
    _email->setObjectName(u"quickClientEmail"_s);
    // Validates on each edit, so the error follows the text instead of waiting for a submit.
    connect(_email, &ui::TextField::textChanged, _email, [this] { _email->validate(); });
    layout->addWidget(_email);

    _phoneField = new PhoneInputField(l10n,
        { .label = texts::phone(l10n),
            .prefixIcon = u"phone"_s,
            .companyCountry = PhoneInputField::companyCountryOf(_scope.read(authProvider)) });
    _phoneField->setObjectName(u"quickClientPhone"_s);
    // The number is kept from the signal, not read from the field at submit; _phone stays empty
    // until the field first reports a change.
    connect(_phoneField, &PhoneInputField::changed, this,
        [this](const QString &number) { _phone = number; });
    layout->addWidget(_phoneField);

    _account = new ui::TextField(texts::account(l10n));
    _account->setObjectName(u"quickClientAccount"_s);
    _account->setPrefixIcon(u"business"_s);
    _account->setHint(texts::selectAccount(l10n));
    // Read-only because the text merely mirrors _accountId; typing here would show a name that
    // belongs to no chosen account.
    _account->lineEdit()->setReadOnly(true);
    _account->lineEdit()->installEventFilter(
        new PressFilter(_account, [this] { showAccountPicker(); }));
    // One icon has two roles, matching what chooseAccount() displays: the cross clears the chosen
    // account, the arrow opens the picker.
    connect(_account, &ui::TextField::suffixIconClicked, this, [this] {
        if (_accountId)
            chooseAccount(std::nullopt, std::nullopt);
        else
            showAccountPicker();
    });
    // Sets the initial empty text and arrow icon. It has to run after _account is created and
    // before the constructor preselects an account, which it would otherwise clear.
    chooseAccount(std::nullopt, std::nullopt);
    layout->addWidget(_account);

    layout->addWidget(buildAddress());
    layout->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the form, which was created without a parent. The buttons
    // are added outside it, so they stay in view while the fields scroll.
    scroll->setWidget(form);
    contentLayout()->addWidget(scroll, 1);
    contentLayout()->addWidget(buildButtons());
}

QWidget *QuickClientCreateDialog::buildAddress()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    auto *heading = new QLabel(texts::address(l10n));
    heading->setFont(ui::theme().font(ui::theme().text.titleSmall));
    layout->addWidget(heading);
    _street = AddressAutocompleteField::forScope(_scope, l10n,
        { .label = texts::searchAddress(l10n),
            .hint = texts::startTypingAddress(l10n),
            .prefixIcon = u"search"_s,
            .onAddressSelected
            = [this](const AddressDetails &details) { onAddressSelected(details); } });
    _street->setObjectName(u"quickClientStreet"_s);
    layout->addWidget(_street);
    auto *place = new QHBoxLayout;
    _city = new ui::TextField(texts::city(l10n));
    _city->setObjectName(u"quickClientCity"_s);
    _state = new ui::TextField(texts::state(l10n));
    _state->setObjectName(u"quickClientState"_s);
    place->addWidget(_city, 2);
    place->addWidget(_state, 1);
    layout->addLayout(place);
    _zip = new ui::TextField(texts::zipCode(l10n));
    _zip->setObjectName(u"quickClientZip"_s);
    _zip->setPrefixIcon(u"pin_drop"_s);
    // The labels of state and postal code depend on the company's country, so both fields must
    // exist before this call.
    labelAddressFields(l10n, companyCountryCode(_scope), _state, _zip);
    // Return in the last field submits like the create button. This path does not pass through the
    // button, so disabling the button does not block it.
    connect(_zip, &ui::TextField::returnPressed, this, &QuickClientCreateDialog::submit);
    layout->addWidget(_zip);
    return holder;
}

QWidget *QuickClientCreateDialog::buildButtons()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    _cancel = new ui::Button(texts::cancel(l10n), ui::Button::Variant::Outlined);
    _cancel->setObjectName(u"quickClientCancel"_s);
    _create = new ui::Button(texts::create(l10n));
    _create->setObjectName(u"quickClientCreate"_s);
    _create->setIconName(u"person_add"_s);
    _createLoader = new AppLoader(kCreatingSpinnerSize, {}, _create);
    _createLoader->setObjectName(u"quickClientCreating"_s);
    _createLoader->hide();
    // The loader lies over the button's icon and stays hidden until setSubmitting(true) shows it.
    _create->setIconCover(_createLoader);
    connect(_cancel, &ui::Button::clicked, this, [this] { reject(); });
    connect(_create, &ui::Button::clicked, this, &QuickClientCreateDialog::submit);
    layout->addWidget(_cancel, 1);
    layout->addWidget(_create, 1);
    return row;
}

// Looks for an account matching the name the sheet opened with, not later edits. If the accounts
// cannot be loaded, the field is left as it is.
void QuickClientCreateDialog::preselectAccountMatching(const QString &name)
{
    QPointer<QuickClientCreateDialog> self(this);
    runForOwner(this, [this, self, name]() -> QCoro::Task<> {
        QList<Account> accounts;
        try {
            accounts = co_await readProviderFuture(_scope, accountsListProvider);
        } catch (...) {
            co_return;
        }
        // The user may have picked an account while the list was loading; that choice is kept.
        if (!self || _accountId)
            co_return;
        if (const std::optional<Account> match = accountMatchingTypedName(accounts, name))
            chooseAccount(match->id, match->name);
    });
}

void QuickClientCreateDialog::showAccountPicker()
{
    QPointer<QuickClientCreateDialog> self(this);
    runForOwner(this, [this, self]() -> QCoro::Task<> {
        QList<Account> accounts;
        try {
            accounts = co_await readProviderFuture(_scope, accountsListProvider);
        } catch (...) {
            co_return;
        }
        // The picker takes this sheet as its parent, so the sheet must still exist before it
        // opens.
        if (!self)
            co_return;
        auto picking = AccountPickerSheet::pick(this, std::move(accounts));
        const std::optional<Account> picked = co_await std::move(picking);
        // Closing the picker without a choice yields none and leaves the current account in place.
        if (self && picked)
            chooseAccount(picked->id, picked->name);
    });
}

// Sets id, name, text and icon together, so they cannot drift apart; change the account only
// through here. An id without a name shows empty text but still the cross, so it can be cleared.
void QuickClientCreateDialog::chooseAccount(std::optional<QString> id, std::optional<QString> name)
{
    _accountId = std::move(id);
    _accountName = std::move(name);
    _account->setText(_accountId ? _accountName.value_or(QString()) : QString());
    _account->setSuffixIcon(_accountId ? u"close"_s : u"arrow_drop_down"_s);
}

void QuickClientCreateDialog::onAddressSelected(const AddressDetails &details)
{
    // A part the suggestion lacks leaves its field alone: without a postal code, for example, one
    // typed earlier remains.
    const auto fill = [](ui::TextField *field, const std::optional<QString> &value) {
        if (value && !value->isEmpty())
            field->setText(*value);
    };
    fill(_street->textField(), details.street);
    fill(_city, details.city);
    fill(_state, details.state);
    fill(_zip, details.resolvedPostalCode());
    // Taken only as a pair, so latitude and longitude come from the same suggestion.
    if (details.latitude && details.longitude) {
        _latitude = details.latitude;
        _longitude = details.longitude;
    }
    _formattedAddress = details.formattedAddress;
}

bool QuickClientCreateDialog::validate()
{
    // Both results are computed before they are combined. Joining the calls directly with && would
    // skip the e-mail check when the name fails, and its error would not show.
    const bool nameValid = _name->validate();
    const bool emailValid = _email->validate();
    return nameValid && emailValid;
}

void QuickClientCreateDialog::submit()
{
    // The flag stops a second submit while one is running, including one sent with Return from the
    // postal code field.
    if (_submitting || !validate())
        return;
    runForOwner(this, [this] { return create(); });
}

QCoro::Task<> QuickClientCreateDialog::create()
{
    QPointer<QuickClientCreateDialog> self(this);
    setSubmitting(true);
    const QString name = _name->text().trimmed();
    auto checking = _duplicates->hasExactMatches(name);
    const bool duplicated = co_await std::move(checking);
    if (!self)
        co_return;
    // An exact match stops the write. The sheet stays open with its input, and the buttons work
    // again so the user can change the name or pick the existing client.
    if (duplicated) {
        setSubmitting(false);
        co_return;
    }
    NewClient client;
    ClientFields &fields = client.fields;
    fields.name = name;
    fields.email = trimmedOrNone(_email->text());
    fields.phone = trimmedOrNone(_phone.value_or(QString()));
    fields.accountId = _accountId;
    // The account name is sent only along with an id, never by itself.
    fields.accountName = _accountId ? _accountName : std::nullopt;
    fields.address = trimmedOrNone(_street->textField()->text());
    fields.city = trimmedOrNone(_city->text());
    fields.state = trimmedOrNone(_state->text());
    fields.zipCode = trimmedOrNone(_zip->text());
    fields.latitude = _latitude;
    fields.longitude = _longitude;
    fields.formattedAddress = _formattedAddress;
    const auto notifier = _scope.notifier(clientWritesProvider);
    std::optional<Client> created;
    // The exception is carried out of the catch block so that one test of self covers both
    // outcomes. After the try, either created or failure is set.
    std::exception_ptr failure;
    try {
        auto creating = notifier->createClient(std::move(client));
        created = co_await std::move(creating);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (created) {
        // Shown on the parent because finish() closes this sheet right after; the error messages
        // below go on the sheet itself, which stays open.
        SnackBarHelper::showSuccess(parentWidget(), texts::clientCreated(pageTexts(this)));
        finish(*created);
        co_return;
    }
    setSubmitting(false);
    try {
        // Rethrown only to sort the failure by type: an e-mail already in use gets its own
        // display, everything else a readable message.
        std::rethrow_exception(failure);
    } catch (const ClientEmailExistsException &taken) {
        // The callback may run after the sheet is gone, hence the test of self. It rejects without
        // setting _client, so show() answers none.
        showClientEmailExists(this, taken, [self] {
            if (self)
                self->reject();
        });
    } catch (...) {
        SnackBarHelper::showError(this, friendlyErrorMessage(std::current_exception()));
    }
}

// Cancel is disabled too, so that button cannot close the sheet while the check or the write is
// running.
void QuickClientCreateDialog::setSubmitting(bool submitting)
{
    _submitting = submitting;
    _cancel->setEnabled(!submitting);
    _create->setEnabled(!submitting);
    _createLoader->setVisible(submitting);
}

void QuickClientCreateDialog::finish(const Client &client)
{
    // Stored before accept(), because show() reads client() once the sheet has ended.
    _client = client;
    accept();
}

QCoro::Task<std::optional<Client>> QuickClientCreateDialog::show(
    QWidget *context, state::Scope &scope, QuickClientCreateArgs args)
{
    // Without a widget to open over, no sheet is built and the answer is none.
    if (!context)
        co_return std::nullopt;
    QPointer<QuickClientCreateDialog> dialog
        = new QuickClientCreateDialog(scope, std::move(args), context->window());
    // The result code is ignored: client() alone decides the answer, and it is empty unless
    // finish() ran.
    auto answering = answerOf<std::optional<Client>>(
        dialog.data(), [](const QuickClientCreateDialog &view, int) { return view.client(); });
    co_return co_await std::move(answering);
}
