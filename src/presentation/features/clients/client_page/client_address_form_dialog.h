#pragma once

#include "data/models/clients/address.h"
#include "data/models/clients/address_requests.h"
#include "presentation/features/clients/client_page/client_record_dialog.h"

#include <qcoro/qcorotask.h>

#include <optional>

class AddressAutocompleteField;
class PhoneInputField;
struct AddressDetails;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Checkbox;
class Dropdown;
class TextArea;
class TextField;
} // namespace ui

/// The address form as typed, with its type and marks.
struct AddressFormValues {
    QString type;
    QString label;
    QString line1;
    QString line2;
    QString city;
    QString state;
    QString zip;
    QString country;
    QString contactName;
    QString contactPhone;
    QString contactEmail;
    QString notes;
    QString access;
    bool isPrimary = false;
    bool isBilling = false;
};

/// The address a new one's form sends for the client.
[[nodiscard]] NewAddress newAddressFrom(const QString &clientId, const AddressFormValues &values);
/// The change an edited address's form sends; the zip code and the country are always sent.
[[nodiscard]] AddressUpdate addressUpdateFrom(
    const QString &addressId, const AddressFormValues &values);
/// The width of the address dialog in a window of `windowWidth`.
[[nodiscard]] int addressDialogWidth(int windowWidth);

/// Adds an address to a client or changes one of its addresses; a save makes the client's
/// address list load again, even when the dialog is gone by then.
class ClientAddressFormDialog : public ClientRecordDialog {
    Q_OBJECT
public:
    ClientAddressFormDialog(
        state::Scope &scope, QString clientId, std::optional<Address> address, QWidget *parent);
    ~ClientAddressFormDialog() override;

    /// Opens the dialog over `context`'s window; it deletes itself once closed.
    static ClientAddressFormDialog *open(
        QWidget *context, state::Scope &scope, QString clientId, std::optional<Address> address);

    [[nodiscard]] QString type() const { return _type; }

private:
    QWidget *buildForm(bool wide);
    QWidget *buildPlace();
    QWidget *buildOnSite();
    void pickType(int index);
    void fillFrom(const AddressDetails &details);
    [[nodiscard]] AddressFormValues values() const;
    [[nodiscard]] bool validate();
    void save();
    QCoro::Task<> send(AddressFormValues values);

    state::Scope &_scope;
    QString _clientId;
    std::optional<Address> _address;
    QString _type;
    ui::Dropdown *_typePicker = nullptr;
    ui::TextField *_label = nullptr;
    AddressAutocompleteField *_line1 = nullptr;
    ui::TextField *_line2 = nullptr;
    ui::TextField *_city = nullptr;
    ui::TextField *_state = nullptr;
    ui::TextField *_zip = nullptr;
    ui::TextField *_country = nullptr;
    ui::Checkbox *_primary = nullptr;
    ui::Checkbox *_billing = nullptr;
    ui::TextField *_contactName = nullptr;
    PhoneInputField *_contactPhoneField = nullptr;
    QString _contactPhone;
    ui::TextField *_contactEmail = nullptr;
    ui::TextArea *_notes = nullptr;
    ui::TextArea *_access = nullptr;
};
