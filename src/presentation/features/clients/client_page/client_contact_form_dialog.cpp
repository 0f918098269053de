/*
 * Runs the form that adds or edits a contact person of a client or a business account. The
 * constructor builds the fields from the stored contact; a save request then goes through save(),
 * which validates and gathers the texts, contactFieldsFrom, which trims them, and send(), which
 * awaits the notifier matching the owner. An absent contact means adding, and send() passes that
 * on as an empty contact id. The saving state is set before the request starts and finishSave
 * receives the outcome. Since the dialog can be deleted while a request is pending, send() keeps
 * what it needs afterwards in locals.
 */
#include "presentation/features/clients/client_page/client_contact_form_dialog.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/email_rule.h"
#include "core/utils/optional_text.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/client_screens.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/clients/contact_delivery_preferences.h"
#include "presentation/common/clients/contacts_notifiers.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/phone/phone_input_field.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/fields/app_form_field.h"

#include "state/container.h"
#include "ui/text_area.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// From this window width on, the form has two columns and the dialog takes its wider size; both
// choices share this limit so that they agree.
constexpr int kTwoColumnContactWindow = 600;

QVBoxLayout *contactColumn(QWidget *holder)
{
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.md);
    return layout;
}

/// Creates the client's contact, or updates the one of `contactId`.
QCoro::Task<> sendClientContact(
    state::Scope &scope, QString clientId, QString contactId, ContactFields fields)
{
    // The ids and fields are value parameters, so they live in the coroutine across the co_await;
    // the scope is a reference and is used only before it.
    const auto notifier = scope.notifier(clientContactsCrudProvider(clientId));
    if (contactId.isEmpty()) {
        auto creating = notifier->createContact(std::move(fields));
        co_await std::move(creating);
    } else {
        auto updating = notifier->updateContact(contactId, std::move(fields));
        co_await std::move(updating);
    }
}

/// Creates the account's contact, or updates the one of `contactId`.
QCoro::Task<> sendAccountContact(
    state::Scope &scope, QString accountId, QString contactId, ContactFields fields)
{
    const auto notifier = scope.notifier(accountContactsProvider(accountId));
    // The account notifier takes its own request type, so the fields are copied over one by one. A
    // field added to ContactFields reaches account contacts only if it is also listed here.
    AccountContactFields sent { .firstName = fields.firstName,
        .lastName = fields.lastName,
        .title = fields.title,
        .email = fields.email,
        .phone = fields.phone,
        .cell = fields.cell,
        .receiveQuotes = fields.receiveQuotes,
        .receiveInvoices = fields.receiveInvoices,
        .notes = fields.notes };
    if (contactId.isEmpty()) {
        auto creating = notifier->createContact(std::move(sent));
        co_await std::move(creating);
    } else {
        auto updating = notifier->updateContact(contactId, std::move(sent));
        co_await std::move(updating);
    }
}

// Handed to ClientRecordDialog as a function of the window width: 600 gives 780, 599 gives 400.
int contactDialogWidth(int windowWidth)
{
    return windowWidth >= kTwoColumnContactWindow ? 780 : 400;
}

} // namespace

// The first name is the one text that is not optional: blank input leaves it an empty string,
// while a title of two spaces becomes absent. The form's validation runs before this, so this
// function rejects nothing itself.
ContactFields contactFieldsFrom(
    const ContactFormTexts &texts, bool receiveQuotes, bool receiveInvoices)
{
    return {
        .firstName = texts.firstName.trimmed(),
        .lastName = trimmedOrNone(texts.lastName),
        .title = trimmedOrNone(texts.title),
        .email = trimmedOrNone(texts.email),
        .phone = trimmedOrNone(texts.phone),
        .cell = trimmedOrNone(texts.cell),
        .receiveQuotes = receiveQuotes,
        .receiveInvoices = receiveInvoices,
        .notes = trimmedOrNone(texts.notes),
    };
}

// The base class is initialised before the members, so the title can still test `contact` before
// it is moved into _contact.
ClientContactFormDialog::ClientContactFormDialog(state::Scope &scope, QString ownerId,
    std::optional<Contact> contact, std::function<void()> onSaved, QWidget *parent,
    ContactOwner owner)
    : ClientRecordDialog(
        contact ? texts::editContact(pageTexts(parent)) : texts::addContact(pageTexts(parent)),
        contactDialogWidth, parent)
    , _scope(scope)
    , _ownerId(std::move(ownerId))
    , _owner(owner)
    , _contact(std::move(contact))
    , _onSaved(std::move(onSaved))
{
    setObjectName(u"clientContactFormDialog"_s);
    // The column layout is chosen once, from the window's width at opening; resizing the window
    // later does not rearrange the fields. Without a parent the form has one column.
    setForm(buildForm(parent && parent->window()->width() >= kTwoColumnContactWindow));
    connect(this, &ClientRecordDialog::saveRequested, this, &ClientContactFormDialog::save);
}

ClientContactFormDialog::~ClientContactFormDialog() = default;

ClientContactFormDialog *ClientContactFormDialog::open(QWidget *context, state::Scope &scope,
    QString ownerId, std::optional<Contact> contact, std::function<void()> onSaved,
    ContactOwner owner)
{
    // The context's window becomes the parent, so the dialog belongs to the window and not to the
    // card that opened it. With WA_DeleteOnClose the returned pointer is valid only until the
    // dialog closes.
    auto *dialog = new ClientContactFormDialog(scope, std::move(ownerId), std::move(contact),
        std::move(onSaved), context->window(), owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The static open() of this class hides the inherited one, so the base call has to be
    // qualified.
    dialog->ui::Dialog::open();
    dialog->_firstName->setFocus();
    return dialog;
}

QWidget *ClientContactFormDialog::buildForm(bool wide)
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    // When adding, an empty contact takes the stored one's place, so the same lines fill the
    // fields in both cases.
    const Contact stored = _contact.value_or(Contact {});
    const auto field = [](const QString &label, const QString &name, const QString &value) {
        auto *input = new AppFormField({ .label = label });
        input->setObjectName(name);
        input->setText(value);
        return input;
    };
    _firstName
        = AppFormField::name(texts::firstName(l10n), [l10n] { return texts::requiredField(l10n); });
    _firstName->setObjectName(u"contactFirstName"_s);
    _firstName->setText(stored.firstName);
    _lastName
        = field(texts::lastName(l10n), u"contactLastName"_s, stored.lastName.value_or(QString()));
    _title = field(texts::jobTitle(l10n), u"contactJobTitle"_s, stored.title.value_or(QString()));
    // An empty address passes, which keeps the email optional; only a text that is there and is
    // not an address gives the error.
    _email = AppFormField::email([l10n](const QString &text) {
        return text.isEmpty() || isEmailAddress(text) ? QString()
                                                      : texts::pleaseEnterValidEmail(l10n);
    });
    _email->setObjectName(u"contactEmail"_s);
    _email->setLabel(texts::clientEmailLabel(l10n));
    _email->setText(stored.email.value_or(QString()));
    // Connected after the stored address is filled in, so opening the form does not trigger this
    // check; from then on the error follows each change of the text.
    connect(_email, &ui::TextField::textChanged, _email, [this] { _email->validate(); });
    const auto company = PhoneInputField::companyCountryOf(_scope.read(authProvider));
    // save() takes the numbers from these two texts and not from the input fields. They start as
    // the stored numbers and follow the fields' changed signals, so a number the user leaves alone
    // is not lost on saving.
    _phoneText = stored.phone.value_or(QString());
    _cellText = stored.cell.value_or(QString());
    _phone = new PhoneInputField(l10n,
        { .label = texts::phone(l10n),
            .initialValue = _phoneText,
            .prefixIcon = u"phone"_s,
            .companyCountry = company });
    _phone->setObjectName(u"contactPhone"_s);
    connect(_phone, &PhoneInputField::changed, this,
        [this](const QString &number) { _phoneText = number; });
    _cell = new PhoneInputField(l10n,
        { .label = texts::cellPhone(l10n),
            .initialValue = _cellText,
            .prefixIcon = u"smartphone"_s,
            .companyCountry = company });
    _cell->setObjectName(u"contactCell"_s);
    connect(_cell, &PhoneInputField::changed, this,
        [this](const QString &number) { _cellText = number; });
    _delivery = new ContactDeliveryPreferences(stored.receiveQuotes, stored.receiveInvoices, l10n);
    _notes = new ui::TextArea(texts::notes(l10n), 3);
    _notes->setObjectName(u"contactNotes"_s);
    _notes->setText(stored.notes.value_or(QString()));

    auto *form = new QWidget;
    QVBoxLayout *layout = contactColumn(form);
    // The two groups serve both layouts: side by side when wide, otherwise one after the other in
    // this same order.
    const QList<QWidget *> person { _firstName, _lastName, _title };
    const QList<QWidget *> reach { _email, _phone, _cell, _delivery };
    if (wide) {
        auto *columns = new QHBoxLayout;
        columns->setSpacing(ui::theme().spacing.lg);
        for (const QList<QWidget *> &group : { person, reach }) {
            auto *column = new QWidget;
            QVBoxLayout *inner = contactColumn(column);
            for (QWidget *widget : group)
                inner->addWidget(widget);
            // The groups have three and four widgets; the stretch takes up the spare height so
            // that the fields of the shorter column stay at the top.
            inner->addStretch(1);
            columns->addWidget(column, 1);
        }
        layout->addLayout(columns);
    } else {
        for (QWidget *widget : person + reach)
            layout->addWidget(widget);
    }
    // Added to the outer layout, so the notes span the full width below both columns.
    layout->addWidget(_notes);
    return form;
}

// Both checks run before their results are combined; joining the calls with && would skip the
// email check, and its error, whenever the first name fails.
bool ClientContactFormDialog::validate()
{
    const bool named = _firstName->validate();
    const bool mailable = _email->validate();
    return named && mailable;
}

void ClientContactFormDialog::save()
{
    if (isSaving() || !validate())
        return;
    const ContactFormTexts typed { .firstName = _firstName->text(),
        .lastName = _lastName->text(),
        .title = _title->text(),
        .email = _email->text(),
        .phone = _phoneText,
        .cell = _cellText,
        .notes = _notes->text() };
    ContactFields fields
        = contactFieldsFrom(typed, _delivery->receiveQuotes(), _delivery->receiveInvoices());
    // Set before the request starts, so that a second save request meanwhile stops at the
    // isSaving() test above.
    setSaving(true);
    runForOwner(this, [this, fields] { return send(fields); });
}

QCoro::Task<> ClientContactFormDialog::send(ContactFields fields)
{
    // Closing the dialog deletes it, possibly during the co_await below. The pointer then turns
    // null, and the texts, callback and flag copied here remain usable without touching `this`.
    QPointer<ClientContactFormDialog> self(this);
    const AppLocalizations l10n = pageTexts(parentWidget());
    const std::function<void()> onSaved = _onSaved;
    const bool adding = !_contact;
    const QString contactId = _contact ? _contact->id : QString();
    // The exception is kept instead of handled in the catch block, so success and failure share
    // the steps below and finishSave can report either.
    std::exception_ptr failure;
    try {
        if (_owner == ContactOwner::account) {
            auto sending = sendAccountContact(_scope, _ownerId, contactId, fields);
            co_await std::move(sending);
        } else {
            auto sending = sendClientContact(_scope, _ownerId, contactId, fields);
            co_await std::move(sending);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Runs before the check for the dialog: the record is stored at this point, so the caller
    // should hear of it even if the form is gone. A failed save skips it.
    if (!failure && onSaved)
        onSaved();
    if (!self)
        co_return;
    finishSave(failure, adding ? texts::contactCreated(l10n) : texts::contactUpdated(l10n));
}
