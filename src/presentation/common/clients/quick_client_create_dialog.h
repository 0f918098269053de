#pragma once

#include "data/models/clients/client.h"

#include "ui/bottom_sheet.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class AddressAutocompleteField;
class AppLoader;
class AppFormField;
class ClientDuplicateCheck;
class PhoneInputField;
struct AddressDetails;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class TextField;
} // namespace ui

/// What the caller knows of the client to create: the text its client search held, and the
/// account to preselect (none: one whose name the text designates).
struct QuickClientCreateArgs {
    QString query;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
};

/// A sheet in which another form creates a client without leaving its page: name, e-mail,
/// phone, account and address, with the warning of clients of a similar name.
class QuickClientCreateDialog : public ui::BottomSheet {
    Q_OBJECT
public:
    QuickClientCreateDialog(state::Scope &scope, QuickClientCreateArgs args, QWidget *parent);
    ~QuickClientCreateDialog() override;

    /// Opens the sheet over `context` and answers the created client, or the existing one
    /// picked from the warning; none when the sheet closes otherwise.
    static QCoro::Task<std::optional<Client>> show(
        QWidget *context, state::Scope &scope, QuickClientCreateArgs args);

    [[nodiscard]] const std::optional<Client> &client() const { return _client; }
    [[nodiscard]] bool isSubmitting() const { return _submitting; }
    [[nodiscard]] std::optional<QString> accountId() const { return _accountId; }

private:
    void buildForm();
    QWidget *buildAddress();
    QWidget *buildButtons();
    void preselectAccountMatching(const QString &name);
    void showAccountPicker();
    void chooseAccount(std::optional<QString> id, std::optional<QString> name);
    void onAddressSelected(const AddressDetails &details);
    void submit();
    QCoro::Task<> create();
    void setSubmitting(bool submitting);
    void finish(const Client &client);
    [[nodiscard]] bool validate();

    state::Scope &_scope;
    QuickClientCreateArgs _args;
    std::optional<Client> _client;
    bool _submitting = false;
    std::optional<QString> _phone;
    std::optional<QString> _accountId;
    std::optional<QString> _accountName;
    std::optional<double> _latitude;
    std::optional<double> _longitude;
    std::optional<QString> _formattedAddress;
    AppFormField *_name;
    AppFormField *_email;
    PhoneInputField *_phoneField = nullptr;
    ui::TextField *_account = nullptr;
    AddressAutocompleteField *_street = nullptr;
    ui::TextField *_city = nullptr;
    ui::TextField *_state = nullptr;
    ui::TextField *_zip = nullptr;
    ui::Button *_cancel = nullptr;
    ui::Button *_create = nullptr;
    AppLoader *_createLoader = nullptr;
    ClientDuplicateCheck *_duplicates;
};
