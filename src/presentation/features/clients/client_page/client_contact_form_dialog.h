#pragma once

#include "data/models/clients/contact.h"
#include "data/models/clients/contact_requests.h"
#include "presentation/features/clients/client_page/client_record_dialog.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class AppFormField;
class ContactDeliveryPreferences;
class PhoneInputField;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class TextArea;
}

/// The texts of the contact form as typed.
struct ContactFormTexts {
    QString firstName;
    QString lastName;
    QString title;
    QString email;
    QString phone;
    QString cell;
    QString notes;
};

/// What the form sends: every text trimmed, and absent when nothing is left of it.
[[nodiscard]] ContactFields contactFieldsFrom(
    const ContactFormTexts &texts, bool receiveQuotes, bool receiveInvoices);

/// Whose contact people a contact form edits.
enum class ContactOwner { client, account };

/// Adds a contact person to a client or a business account, or changes one; `onSaved` runs
/// after a successful save, before the confirmation and the closing.
class ClientContactFormDialog : public ClientRecordDialog {
    Q_OBJECT
public:
    ClientContactFormDialog(state::Scope &scope, QString ownerId, std::optional<Contact> contact,
        std::function<void()> onSaved, QWidget *parent, ContactOwner owner = ContactOwner::client);
    ~ClientContactFormDialog() override;

    /// Opens the dialog over `context`'s window; it deletes itself once closed.
    static ClientContactFormDialog *open(QWidget *context, state::Scope &scope, QString ownerId,
        std::optional<Contact> contact, std::function<void()> onSaved,
        ContactOwner owner = ContactOwner::client);

private:
    QWidget *buildForm(bool wide);
    void save();
    QCoro::Task<> send(ContactFields fields);
    [[nodiscard]] bool validate();

    state::Scope &_scope;
    QString _ownerId;
    ContactOwner _owner;
    std::optional<Contact> _contact;
    std::function<void()> _onSaved;
    AppFormField *_firstName = nullptr;
    AppFormField *_lastName = nullptr;
    AppFormField *_title = nullptr;
    AppFormField *_email = nullptr;
    PhoneInputField *_phone = nullptr;
    PhoneInputField *_cell = nullptr;
    QString _phoneText;
    QString _cellText;
    ContactDeliveryPreferences *_delivery = nullptr;
    ui::TextArea *_notes = nullptr;
};
