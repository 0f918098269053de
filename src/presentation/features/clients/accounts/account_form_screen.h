#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/entity_prefill_data.h"
#include "presentation/features/clients/accounts/account_form_values.h"
#include "presentation/features/clients/shared/record_form.h"

#include "state/subscription.h"

#include <optional>

class AppDropdownField;
class AppFormField;
class DocumentLanguageField;
class AccountDefaultChoices;
class PaymentTermsField;
class PhoneInputField;
class QVBoxLayout;

namespace ui {
class TextArea;
} // namespace ui

/// The page on which a business account is created, or edited when it is given one: basic
/// info, address, pricing and terms, the default commission and notes. Its fields are checked
/// on save only; a save closes the page with the new account, or true after an edit, which
/// sends only what the user changed.
class AccountFormScreen : public RecordFormPage {
    Q_OBJECT
public:
    struct Args {
        std::optional<Account> account;
        std::optional<EntityPrefillData> prefill;
    };

    AccountFormScreen(state::Scope &scope, Args args, QWidget *parent = nullptr);
    ~AccountFormScreen() override;

    [[nodiscard]] bool isEditing() const { return _account.has_value(); }
    /// What a save would send now.
    [[nodiscard]] AccountFormValues formValues() const;

private:
    QWidget *buildBasicCard();
    QWidget *buildAddressCard();
    QWidget *buildPricingCard();
    QWidget *buildCommissionCard();
    QWidget *buildNotesCard();
    QWidget *addSwitch(const QString &name, const QString &title, const QString &subtitle,
        bool AccountFormValues::*member);
    void fill();
    void renderTypes();
    void redraw();
    [[nodiscard]] bool validate();
    void save() override;

    state::Scope &_scope;
    std::optional<Account> _account;
    AccountFormValues _values;
    // What the form showed once filled: an edit sends only what differs from it.
    AccountFormValues _opened;
    QString _currency;
    double _maxDiscount = 100;

    QList<PairRow *> _rows;
    AppFormField *_name = nullptr;
    AppDropdownField *_type = nullptr;
    AppDropdownField *_status = nullptr;
    AppFormField *_email = nullptr;
    PhoneInputField *_phone = nullptr;
    PhoneInputField *_cell = nullptr;
    PhoneInputField *_fax = nullptr;
    DocumentLanguageField *_language = nullptr;
    ui::TextField *_website = nullptr;
    ui::TextField *_taxId = nullptr;
    recordform::AddressFields _address;
    AppFormField *_discount = nullptr;
    PaymentTermsField *_paymentTerms = nullptr;
    AccountDefaultChoices *_defaults = nullptr;
    QWidget *_createClientRow = nullptr;
    QWidget *_commissionFields = nullptr;
    AppDropdownField *_commissionType = nullptr;
    AppDropdownField *_rateType = nullptr;
    ui::TextField *_percentage = nullptr;
    ui::TextField *_fixedAmount = nullptr;
    QWidget *_creditFields = nullptr;
    ui::TextField *_creditLimit = nullptr;
    ui::TextField *_creditNotes = nullptr;
    ui::TextArea *_notes = nullptr;
    QList<std::pair<ui::Switch *, bool AccountFormValues::*>> _switches;
    state::Subscription _types;
};
