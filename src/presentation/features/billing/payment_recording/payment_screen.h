#pragma once

#include "data/models/billing/invoice.h"
#include "presentation/common/payments/check_photo.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QDate>
#include <QWidget>

#include <optional>

class CardEntrySection;
class CheckPhotoSection;
class HolderArea;
class InputFormatterBinding;
class PaymentMethodSelectorField;
class PickerOpeningField;
class PriceRow;
class QVBoxLayout;
class SaveButtonBar;
struct PaymentMethod;
namespace ui {
class TextArea;
class TextField;
} // namespace ui

/// What the recording page is opened for: the invoice, and the instalment to pay when one was
/// named.
struct PaymentScreenRoute {
    QString invoiceId;
    std::optional<QString> installmentId;
};

/// How a recording ended: recorded, stopped by the photo question, or a card the processor
/// declined (with its message, when it gave one); a link to the instalment that failed after the
/// payment was recorded is told, not retried.
struct InvoiceRecording {
    bool recorded = false;
    bool declined = false;
    std::optional<QString> declineMessage;
    std::optional<QString> linkFailure;
};

/// Records one payment received against an invoice: what is still owed, the full balance or one
/// unpaid instalment, the method, a check's photo, the date and the references. It leaves with
/// true once the payment is recorded (and, for an instalment, marked on it); a refused write
/// says so and keeps every entry.
class PaymentScreen : public QWidget {
    Q_OBJECT
public:
    PaymentScreen(state::Scope &scope, PaymentScreenRoute route, QWidget *parent = nullptr);

    /// The Save button: asks to show amounts while they are hidden, checks the form, records.
    void save();

private:
    void render();
    QWidget *buildForm(const Invoice &invoice);
    void refreshInvoiceParts();
    void refreshFigures();
    void rebuildSummary();
    void rebuildInstallments();
    void chooseInstallment(const std::optional<QString> &installmentId);
    void chooseMethod(const PaymentMethod &method);
    void showCardEntry();
    void managePaymentMethods();
    void pickDate();
    void setPaymentDate(QDate date);
    void setAmount(double amount);
    void setBusy(bool busy);
    [[nodiscard]] bool validate();
    [[nodiscard]] bool showsMoney() const;
    [[nodiscard]] bool gatewayMethodChosen() const;
    [[nodiscard]] bool checkMethodChosen() const;
    [[nodiscard]] double enteredAmount() const;
    [[nodiscard]] QString money(double amount) const;
    [[nodiscard]] QString dayText(const DateTime &day) const;
    void record();
    void chargeCard();
    void recorded(const InvoiceRecording &recording);

    state::Scope &_scope;
    PaymentScreenRoute _route;
    std::optional<Invoice> _invoice;
    std::optional<QString> _installmentId;
    std::optional<CheckPhoto> _photo;
    QDate _paymentDate;
    bool _busy = false;
    QString _currency;
    HolderArea *_area = nullptr;
    QWidget *_form = nullptr;
    QVBoxLayout *_summary = nullptr;
    QVBoxLayout *_installments = nullptr;
    ui::TextField *_amount = nullptr;
    InputFormatterBinding *_amountBinding = nullptr;
    PaymentMethodSelectorField *_method = nullptr;
    QVBoxLayout *_cardSlot = nullptr;
    CardEntrySection *_cardEntry = nullptr;
    std::optional<QString> _cardGateway;
    CheckPhotoSection *_checkPhoto = nullptr;
    PickerOpeningField *_date = nullptr;
    ui::TextField *_reference = nullptr;
    ui::TextArea *_notes = nullptr;
    PriceRow *_enteredRow = nullptr;
    PriceRow *_remainingRow = nullptr;
    SaveButtonBar *_bar = nullptr;
    state::Subscription _invoiceWatch;
    state::Subscription _moneyShown;
};
