/*
 * Holds the state of one form that serves both creating and editing, with the presence of _client
 * deciding which of the two applies. ClientFormValues is the currency between the widgets and the
 * requests: fill() takes one, formValues() returns one, and _opened keeps one as the baseline of
 * an edit. The base page is plugged into through the arrange() and save() overrides. Widgets are
 * held as raw pointers that start out null, next to the page's own data.
 */
#pragma once

#include "data/models/clients/client.h"
#include "data/models/clients/entity_prefill_data.h"
#include "presentation/features/clients/client_form/client_form_values.h"
#include "presentation/features/clients/shared/record_form.h"

#include "state/subscription.h"

#include <qcoro/qcorotask.h>

#include <exception>

#include <optional>

// Names alone are enough for these because the class uses them only through pointers and
// references. Types held by value, such as ClientFormValues and recordform::AddressFields, need
// their full definition and so come from the includes.
class AppDropdownField;
class AppFormField;
class ClientAccountField;
class ClientAvatarButton;
class ClientEmailPicture;
class ClientDuplicateCheck;
class ClientTagsField;
class ClientTypeSelector;
class DealerTypeSelector;
class DocumentLanguageField;
class PhoneInputField;
class SurchargeOverrideField;
struct AddressDetails;
struct CepAddress;
struct QuickBooksCustomerRecord;

namespace ui {
class TextArea;
} // namespace ui

/// The page on which a client is created, or edited when it is given one: type, contact data,
/// pricing and terms, address, commission, notes and tags. Its fields are checked on save only;
/// an edit sends only what the user changed.
class ClientFormScreen : public RecordFormPage {
    Q_OBJECT
public:
    // Each member is optional, so Args{} is a valid argument: no client, no account and nothing
    // prefilled.
    struct Args {
        std::optional<Client> client;
        std::optional<QString> accountId;
        std::optional<QString> accountName;
        std::optional<EntityPrefillData> prefill;
    };

    // The scope is kept as a reference in _scope, not copied, so it must outlive the page.
    ClientFormScreen(state::Scope &scope, Args args, QWidget *parent = nullptr);
    ~ClientFormScreen() override;

    // Reads _client, not _args.client. The two are separate optionals, so a change to one does not
    // alter the mode the other suggests.
    [[nodiscard]] bool isEditing() const { return _client.has_value(); }
    /// What a save would send now.
    [[nodiscard]] ClientFormValues formValues() const;
    // The caller gets a plain pointer and no ownership; it is null until the member has been
    // assigned.
    [[nodiscard]] ClientDuplicateCheck *duplicates() const { return _duplicates; }
    [[nodiscard]] ClientEmailPicture *emailPicture() const { return _emailPicture; }
    [[nodiscard]] std::optional<QString> quickBooksCustomerId() const { return _qbCustomerId; }

private:
    QWidget *buildTypeCard();
    QWidget *buildBasicCard();
    QWidget *buildPricingCard();
    QWidget *buildAddressCard();
    QWidget *buildCommissionCard();
    QWidget *buildNotesCard();
    QWidget *buildTitleBar();
    void fill(const ClientFormValues &values);
    void redraw();
    void arrange(int width) override;
    void save() override;
    void refused(const std::exception_ptr &failure);
    // Takes the client by value because a coroutine copies its parameters into its frame; a
    // reference could dangle once the task suspends. The frame holds only a pointer to the page
    // itself.
    QCoro::Task<> afterCreate(Client created);
    void onAddressSelected(const AddressDetails &details);
    void connectAids();
    [[nodiscard]] QString avatarName() const;
    void showAvatar();
    void pickAvatar();
    void lookUpPostalCode(const QString &text);
    void fillFromPostalCode(const CepAddress &found);
    void showLocation();
    void showImport();
    void importCustomer();
    void fillFromCustomer(const QuickBooksCustomerRecord &customer);
    void openClient(const Client &client);
    [[nodiscard]] bool validate();
    [[nodiscard]] QString nameLabel() const;

    state::Scope &_scope;
    std::optional<Client> _client;
    Args _args;
    ClientFormValues _values;
    // What the form showed once filled: an edit sends only what differs from it.
    ClientFormValues _opened;
    bool _mayDiscount = false;
    // Used as the maximum of discountProblem(), the bound is inclusive: 100 is accepted and 100.5
    // is refused.
    double _maxDiscount = 100;
    ClientDuplicateCheck *_duplicates = nullptr;

    // Null until the widgets are built, so code that can run early, such as a layout pass, must
    // not assume that the pointers below are set.
    PairRow *_namePair = nullptr;
    PairRow *_phonePair = nullptr;
    PairRow *_creditPair = nullptr;
    ClientEmailPicture *_emailPicture = nullptr;
    ClientAvatarButton *_avatar = nullptr;
    QWidget *_locationHolder = nullptr;
    QWidget *_importHolder = nullptr;
    /// The QuickBooks customer the new client is linked to once saved.
    std::optional<QString> _qbCustomerId;
    // Held by value, so it is destroyed with the page's members, before the QWidget base deletes
    // the child widgets.
    state::Subscription _connection;
    ClientTypeSelector *_typeSelector = nullptr;
    QWidget *_dealerSection = nullptr;
    DealerTypeSelector *_dealerSelector = nullptr;
    AppFormField *_name = nullptr;
    ClientAccountField *_account = nullptr;
    QWidget *_createAccountRow = nullptr;
    ui::Switch *_createAccount = nullptr;
    AppFormField *_email = nullptr;
    PhoneInputField *_phone = nullptr;
    PhoneInputField *_cell = nullptr;
    DocumentLanguageField *_language = nullptr;
    AppDropdownField *_source = nullptr;
    AppFormField *_discount = nullptr;
    ui::Switch *_poRequired = nullptr;
    ui::Switch *_taxExempt = nullptr;
    SurchargeOverrideField *_surcharge = nullptr;
    ui::Switch *_creditEnabled = nullptr;
    QWidget *_creditFields = nullptr;
    ui::TextField *_creditLimit = nullptr;
    ui::TextField *_creditNotes = nullptr;
    recordform::AddressFields _address;
    ui::Switch *_commissionEnabled = nullptr;
    QWidget *_commissionFields = nullptr;
    AppDropdownField *_commissionType = nullptr;
    AppDropdownField *_rateType = nullptr;
    ui::TextField *_percentage = nullptr;
    ui::TextField *_fixedAmount = nullptr;
    ui::Switch *_commissionVisible = nullptr;
    ui::TextField *_commissionNotes = nullptr;
    ui::TextArea *_notes = nullptr;
    ClientTagsField *_tags = nullptr;
};
