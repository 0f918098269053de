#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/entity_prefill_data.h"
#include "presentation/features/clients/accounts/account_form_values.h"

#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class AddressAutocompleteField;
class AppDropdownField;
class AppFormField;
class DocumentLanguageField;
class AccountDefaultChoices;
class PaymentTermsField;
class PhoneInputField;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class SaveButtonBar;
struct AddressDetails;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// The page on which a business account is created, or edited when it is given one: basic
/// info, address, pricing and terms, the default commission and notes. Its fields are checked
/// on save only; a save closes the page with the new account, or true after an edit.
class AccountFormScreen : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::optional<Account> account;
        std::optional<EntityPrefillData> prefill;
    };

    AccountFormScreen(state::Scope &scope, Args args, QWidget *parent = nullptr);
    ~AccountFormScreen() override;

    [[nodiscard]] bool isEditing() const { return _account.has_value(); }
    [[nodiscard]] bool isSaving() const { return _saving; }
    /// What a save would send now.
    [[nodiscard]] AccountFormValues formValues() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildBasicCard();
    QWidget *buildAddressCard();
    QWidget *buildPricingCard();
    QWidget *buildCommissionCard();
    QWidget *buildNotesCard();
    ui::Switch *addSwitch(QVBoxLayout *layout, const QString &name, const QString &title,
        const QString &subtitle, bool AccountFormValues::*member);
    void fill();
    void renderTypes();
    void redraw();
    void arrange();
    void onAddressSelected(const AddressDetails &details);
    [[nodiscard]] bool validate();
    void setSaving(bool saving);
    void submit();
    QCoro::Task<> save();

    state::Scope &_scope;
    std::optional<Account> _account;
    AccountFormValues _values;
    QString _currency;
    double _maxDiscount = 100;
    bool _saving = false;
    std::optional<bool> _wide;

    QVBoxLayout *_page = nullptr;
    QHBoxLayout *_columns = nullptr;
    QVBoxLayout *_left = nullptr;
    QVBoxLayout *_right = nullptr;
    QWidget *_rightHolder = nullptr;
    QList<QWidget *> _cards;
    QList<QBoxLayout *> _rows;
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
    AddressAutocompleteField *_street = nullptr;
    ui::TextField *_line2 = nullptr;
    ui::TextField *_city = nullptr;
    ui::TextField *_state = nullptr;
    ui::TextField *_zip = nullptr;
    ui::TextField *_country = nullptr;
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
    SaveButtonBar *_saveBar = nullptr;
    state::Subscription _types;
};
