/*
 * Turns a stored address, or none, into an editable form, and the form back into a create or an
 * update request. The constructor builds the widgets from the stored address; a save then checks
 * the required fields, takes a snapshot of the input and sends it in a coroutine that may outlive
 * the dialog. Whether `_address` holds a value decides the title, the request and the success
 * message alike. The address type and the contact phone live in members that the widgets' signals
 * keep up to date, while the other inputs are read from their widgets at save time.
 */
#include "presentation/features/clients/client_page/client_address_form_dialog.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/geocoding/address_details.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/country_address_labels.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/maps/address_autocomplete_field.h"
#include "presentation/common/maps/address_suggestions_layer.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/features/clients/client_page/client_addresses_provider.h"

#include "state/container.h"
#include "ui/buttons/checkbox.h"
#include "ui/dropdown.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Serves two choices that have to agree: the step in `addressDialogWidth` and the two-column form
// chosen in the constructor.
constexpr int kWideAddressWindow = 900;
constexpr int kMediumAddressWindow = 600;

/// The address types in the order the picker lists them.
const QStringList kAddressTypes
    = { u"shipping"_s, u"primary"_s, u"billing"_s, u"job_site"_s, u"other"_s };

// Text that is blank after trimming counts as no value: "  Suite 4 " gives "Suite 4" and "   "
// gives nothing.
std::optional<QString> trimmedAddressText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// Only truly empty text counts as no value; spaces are kept, so " call first " stays as it is and
// "   " is still a value.
std::optional<QString> typedAddressText(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

/// What both requests share; `typed` keeps the three free texts as typed, as the create sends.
AddressFields addressFieldsFrom(const AddressFormValues &values, bool typed)
{
    // Both helpers have the same signature, so one function pointer can stand for either. It
    // applies to the email, the notes and the access instructions; the remaining texts are trimmed
    // in both requests.
    const auto loose = typed ? typedAddressText : trimmedAddressText;
    return {
        .type = values.type,
        .label = trimmedAddressText(values.label),
        .addressLine1 = values.line1.trimmed(),
        .addressLine2 = trimmedAddressText(values.line2),
        .city = values.city.trimmed(),
        .state = trimmedAddressText(values.state),
        .contactName = trimmedAddressText(values.contactName),
        .contactPhone = trimmedAddressText(values.contactPhone),
        .contactEmail = loose(values.contactEmail),
        .isPrimary = values.isPrimary,
        .isBilling = values.isBilling,
        .notes = loose(values.notes),
        .accessInstructions = loose(values.access),
    };
}

// Any type not named here reads as "other", so a stored type the picker does not list still gets a
// text.
QString addressTypeText(const QString &type, const AppLocalizations &l10n)
{
    if (type == u"shipping")
        return texts::shippingAddress(l10n);
    if (type == u"primary")
        return texts::primaryAddress(l10n);
    if (type == u"billing")
        return texts::billingAddress(l10n);
    if (type == u"job_site")
        return texts::jobSiteAddress(l10n);
    return texts::otherAddress(l10n);
}

// The layout is installed on `holder`, which then owns it; the margins are zero so that nested
// columns line up with each other.
QVBoxLayout *addressColumn(QWidget *holder)
{
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    return layout;
}

// An absent value shows as an empty field. The object name is set here so that each field made
// this way can be found by it.
ui::TextField *addressField(const QString &label, const QString &name,
    const std::optional<QString> &value, const QString &hint = {})
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setText(value.value_or(QString()));
    if (!hint.isEmpty())
        field->setHint(hint);
    return field;
}

// The stretches share out the width: 2 and 1 give the first widget about two thirds of the row.
// The row takes over both widgets through its layout.
QWidget *sideBySide(QWidget *first, int firstStretch, QWidget *second, int secondStretch)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    layout->addWidget(first, firstStretch);
    layout->addWidget(second, secondStretch);
    return row;
}

} // namespace

// A blank zip code or country becomes no value here, unlike in an update, where it becomes an
// empty string.
NewAddress newAddressFrom(const QString &clientId, const AddressFormValues &values)
{
    return { .clientId = clientId,
        .fields = addressFieldsFrom(values, true),
        .zipCode = trimmedAddressText(values.zip),
        .country = trimmedAddressText(values.country) };
}

// The zip code and the country are plain strings in this request, so clearing one sends "" and not
// an absent value.
AddressUpdate addressUpdateFrom(const QString &addressId, const AddressFormValues &values)
{
    return { .id = addressId,
        .fields = addressFieldsFrom(values, false),
        .zipCode = values.zip.trimmed(),
        .country = values.country.trimmed() };
}

int addressDialogWidth(int windowWidth)
{
    // Takes 78% of the window, held between 960 and 1200: a window of 1000 gives 780 and so 960,
    // 1500 gives 1170, and 1600 gives 1248 and so 1200.
    if (windowWidth >= kWideAddressWindow)
        return qBound(960, int(windowWidth * 0.78), 1200);
    if (windowWidth >= kMediumAddressWindow)
        return 640;
    // Leaves 32 pixels of the window free, up to a width of 480: a window of 400 gives 368, and
    // one of 560 gives 528 and so 480.
    return qMin(windowWidth - 32, 480);
}

// The members must be set before the body runs, because `buildForm` reads `_address`, `_type` and
// `_scope`. A new address, or a stored one with an empty type, starts as "shipping".
ClientAddressFormDialog::ClientAddressFormDialog(
    state::Scope &scope, QString clientId, std::optional<Address> address, QWidget *parent)
    : ClientRecordDialog(
        address ? texts::editAddress(pageTexts(parent)) : texts::addAddress(pageTexts(parent)),
        addressDialogWidth, parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _address(std::move(address))
    , _type(_address && !_address->type.isEmpty() ? _address->type : u"shipping"_s)
{
    setObjectName(u"clientAddressFormDialog"_s);
    // One or two columns is decided once, from the window's width at this moment; resizing the
    // window later does not rearrange the form. Without a parent the form has one column.
    setForm(buildForm(parent && parent->window()->width() >= kWideAddressWindow));
    connect(this, &ClientRecordDialog::saveRequested, this, &ClientAddressFormDialog::save);
}

ClientAddressFormDialog::~ClientAddressFormDialog() = default;

ClientAddressFormDialog *ClientAddressFormDialog::open(
    QWidget *context, state::Scope &scope, QString clientId, std::optional<Address> address)
{
    // The parent is the whole window and not `context`, so the dialog does not go away when the
    // widget that opened it is rebuilt.
    auto *dialog = new ClientAddressFormDialog(
        scope, std::move(clientId), std::move(address), context->window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The qualified name is needed because the static `open` of this class hides the inherited
    // one.
    dialog->ui::Dialog::open();
    return dialog;
}

QWidget *ClientAddressFormDialog::buildForm(bool wide)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    // For a new address this is a default one, so the widgets below can be filled the same way in
    // both cases.
    const Address stored = _address.value_or(Address {});
    _typePicker = new ui::Dropdown(texts::addressType(l10n));
    _typePicker->setObjectName(u"addressType"_s);
    for (const QString &type : kAddressTypes)
        _typePicker->addItem(addressTypeText(type, l10n), type);
    // A stored type outside the list shows no entry and is sent again until another is picked.
    _typePicker->setCurrentIndex(int(kAddressTypes.indexOf(_type)));
    // Connected only after the starting index is set. Otherwise an index of -1, for a stored type
    // outside the list, could reach `pickType` and turn that type into "shipping".
    connect(
        _typePicker, &ui::Dropdown::currentIndexChanged, this, &ClientAddressFormDialog::pickType);
    _label = addressField(
        texts::addressLabel(l10n), u"addressLabel"_s, stored.label, texts::addressLabelHint(l10n));

    auto *place = buildPlace();
    auto *onSite = buildOnSite();
    auto *form = new QWidget;
    QVBoxLayout *layout = addressColumn(form);
    // The same four parts are stacked in one column here; the wide form puts the on-site part
    // beside the other three.
    if (!wide) {
        layout->addWidget(_typePicker);
        layout->addWidget(_label);
        layout->addWidget(place);
        layout->addWidget(onSite);
        return form;
    }
    auto *left = new QWidget;
    QVBoxLayout *leftColumn = addressColumn(left);
    leftColumn->addWidget(_typePicker);
    leftColumn->addWidget(_label);
    leftColumn->addWidget(place);
    // Takes up the spare height, so the fields stay at the top when the right column is taller.
    leftColumn->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(ui::theme().spacing.lg);
    columns->addWidget(left, 1);
    columns->addWidget(onSite, 1);
    layout->addLayout(columns);
    return form;
}

QWidget *ClientAddressFormDialog::buildPlace()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const Address stored = _address.value_or(Address {});
    // The callback writes to fields that are created further down. That works because it runs only
    // once an address is picked, when the form is complete.
    _line1 = AddressAutocompleteField::forScope(_scope, l10n,
        { .label = texts::streetAddress(l10n),
            .onAddressSelected = [this](const AddressDetails &details) { fillFrom(details); } });
    _line1->setObjectName(u"addressLine1"_s);
    _line1->textField()->setText(stored.addressLine1);
    _line2 = addressField(texts::addressLine2(l10n), u"addressLine2"_s, stored.addressLine2,
        texts::addressLine2Hint(l10n));
    _city = addressField(texts::city(l10n), u"addressCity"_s, stored.city);
    _state = addressField(texts::state(l10n), u"addressState"_s, stored.state);
    _zip = addressField(texts::zipCode(l10n), u"addressZip"_s, stored.zipCode);
    _country = addressField(texts::country(l10n), u"addressCountry"_s, stored.country);
    // Has to come after the state, zip and country fields are made, since it is handed all three.
    labelAddressFields(l10n, companyCountryCode(_scope), _state, _zip, _country);
    auto *holder = new QWidget;
    QVBoxLayout *layout = addressColumn(holder);
    layout->addWidget(_line1);
    layout->addWidget(_line2);
    layout->addWidget(sideBySide(_city, 2, _state, 1));
    layout->addWidget(sideBySide(_zip, 1, _country, 1));
    return holder;
}

QWidget *ClientAddressFormDialog::buildOnSite()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    const Address stored = _address.value_or(Address {});
    _primary = new ui::Checkbox(texts::setPrimary(l10n));
    _primary->setObjectName(u"addressIsPrimary"_s);
    _primary->setChecked(stored.isPrimary);
    _billing = new ui::Checkbox(texts::setAsBilling(l10n));
    _billing->setObjectName(u"addressIsBilling"_s);
    _billing->setChecked(stored.isBilling);
    auto *heading = new QLabel(texts::addressContactName(l10n));
    heading->setFont(ui::theme().font(ui::theme().text.titleSmall));
    _contactName = addressField(
        texts::addressContactName(l10n), u"addressContactName"_s, stored.contactName);
    _contactName->setPrefixIcon(u"person"_s);
    // Set before the field is made, so a number the user never touches is sent from the stored
    // value. After that the field's `changed` signal is what updates it.
    _contactPhone = stored.contactPhone.value_or(QString());
    _contactPhoneField = new PhoneInputField(l10n,
        { .label = texts::addressContactPhone(l10n),
            .initialValue = _contactPhone,
            .companyCountry = PhoneInputField::companyCountryOf(_scope.read(authProvider)) });
    _contactPhoneField->setObjectName(u"addressContactPhone"_s);
    connect(_contactPhoneField, &PhoneInputField::changed, this,
        [this](const QString &number) { _contactPhone = number; });
    _contactEmail = addressField(
        texts::addressContactEmail(l10n), u"addressContactEmail"_s, stored.contactEmail);
    _contactEmail->setPrefixIcon(u"email"_s);
    _notes = new ui::TextArea(texts::notes(l10n), 2);
    _notes->setObjectName(u"addressNotes"_s);
    _notes->setText(stored.notes.value_or(QString()));
    _access = new ui::TextArea(texts::accessInstructions(l10n), 2);
    _access->setObjectName(u"addressAccess"_s);
    _access->setText(stored.accessInstructions.value_or(QString()));

    auto *holder = new QWidget;
    QVBoxLayout *layout = addressColumn(holder);
    layout->addWidget(sideBySide(_primary, 1, _billing, 1));
    layout->addWidget(heading);
    layout->addWidget(_contactName);
    layout->addWidget(sideBySide(_contactPhoneField, 1, _contactEmail, 1));
    layout->addWidget(_notes);
    layout->addWidget(_access);
    return holder;
}

// No selection, or an entry without a value, falls back to "shipping", so `_type` is never empty
// after a pick.
void ClientAddressFormDialog::pickType(int index)
{
    const QString picked = _typePicker->currentValue().toString();
    _type = index < 0 || picked.isEmpty() ? u"shipping"_s : picked;
}

void ClientAddressFormDialog::fillFrom(const AddressDetails &details)
{
    // Overwrites a field only when the picked address has that part. A suggestion without a postal
    // code, for example, leaves the typed zip code alone.
    const auto fill = [](ui::TextField *field, const std::optional<QString> &value) {
        if (value)
            field->setText(*value);
    };
    // The second address line has no counterpart here and keeps what the user typed.
    fill(_line1->textField(), details.street);
    fill(_city, details.city);
    fill(_state, details.state);
    fill(_zip, details.postalCode);
    fill(_country, details.country);
}

// The type comes from `_type` because the picker shows nothing for a type outside its list, and
// the phone comes from `_contactPhone`, which follows its field. All texts are passed on as typed;
// trimming happens when the request is made.
AddressFormValues ClientAddressFormDialog::values() const
{
    return { .type = _type,
        .label = _label->text(),
        .line1 = _line1->textField()->text(),
        .line2 = _line2->text(),
        .city = _city->text(),
        .state = _state->text(),
        .zip = _zip->text(),
        .country = _country->text(),
        .contactName = _contactName->text(),
        .contactPhone = _contactPhone,
        .contactEmail = _contactEmail->text(),
        .notes = _notes->text(),
        .access = _access->text(),
        .isPrimary = _primary->isChecked(),
        .isBilling = _billing->isChecked() };
}

bool ClientAddressFormDialog::validate()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    bool passes = true;
    // The loop does not stop at the first empty field, so both get their message in one pass. A
    // field that has been filled since the last try gets an empty text, which clears its old
    // message.
    for (ui::TextField *field : { _line1->textField(), _city }) {
        const bool filled = !field->text().isEmpty();
        field->setErrorText(filled ? QString() : texts::requiredField(l10n));
        passes = passes && filled;
    }
    return passes;
}

void ClientAddressFormDialog::save()
{
    // The first test keeps a second save from starting while one is on its way, which could add
    // the same address twice.
    if (isSaving() || !validate())
        return;
    setSaving(true);
    // The values are read now, so edits made while the request runs do not get into it.
    runForOwner(this, [this, values = values()] { return send(values); });
}

// The values are taken by value because the coroutine goes on after its caller returns; a
// reference could then point at something already gone.
QCoro::Task<> ClientAddressFormDialog::send(AddressFormValues values)
{
    // The dialog may be closed and deleted while the request runs. What is needed after the wait
    // is therefore kept in locals, and `self` tells whether members may still be used.
    QPointer<ClientAddressFormDialog> self(this);
    const AppLocalizations l10n = pageTexts(parentWidget());
    const auto addresses = _scope.notifier(clientAddressWritesProvider);
    const bool adding = !_address;
    // Stays null when the request succeeds, which is how `finishSave` can tell the two outcomes
    // apart.
    std::exception_ptr failure;
    try {
        if (adding) {
            auto creating = addresses->create(newAddressFrom(_clientId, values));
            co_await std::move(creating);
        } else {
            auto updating = addresses->update(addressUpdateFrom(_address->id, values));
            co_await std::move(updating);
        }
    } catch (...) {
        // The form stays open with the input; finishSave shows the failure.
        failure = std::current_exception();
    }
    // Must come before any use of the dialog after the wait. With the dialog gone there is no form
    // left to close or to show a failure on.
    if (!self)
        co_return;
    finishSave(failure, adding ? texts::addressCreated(l10n) : texts::addressUpdated(l10n));
}
