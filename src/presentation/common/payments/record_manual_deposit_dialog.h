#pragma once

#include "data/models/quotes/manual_deposit.h"
#include "l10n/app_localizations.h"

#include "ui/dialog.h"

#include <QDate>

#include <qcoro/qcorotask.h>

#include <optional>

class PaymentMethodSelectorField;
class QLabel;
namespace state {
class Container;
using Scope = Container;
} // namespace state
class PickerOpeningField;
namespace ui {
class Button;
class Checkbox;
class TextArea;
class TextField;
} // namespace ui

/// What the manual deposit dialog is opened for.
struct ManualDepositRequest {
    QString quoteId;
    double requestedAmount = 0;
    std::optional<QString> quoteNumber;
    /// The quote's currency, in which the deposit is asked and paid; the user's when empty.
    QString currency;
};

/// Records a deposit the client paid outside the system, by one of the company's own payment
/// methods (its PIX, its ACH...), stored by the method's name. It closes accepted once the backend
/// has recorded it; a failure keeps it open with every value as typed. It cannot be closed while
/// its request runs.
class RecordManualDepositDialog : public ui::Dialog {
    Q_OBJECT
public:
    RecordManualDepositDialog(state::Scope &scope, ManualDepositRequest request, QWidget *parent);

    /// The deposit as it would be sent now; none while the record button is disabled.
    [[nodiscard]] std::optional<ManualDeposit> deposit() const;
    [[nodiscard]] bool isSubmitting() const { return _submitting; }
    void setPaymentDate(QDate date);

    void done(int result) override;

private:
    void buildFields();
    void updateState();
    void pickDate();
    void submit();
    void setSubmitting(bool submitting);

    state::Scope &_scope;
    ManualDepositRequest _request;
    AppLocalizations _l10n;
    ui::TextField *_amount;
    PaymentMethodSelectorField *_method;
    ui::TextField *_reference;
    PickerOpeningField *_dateBox;
    ui::TextArea *_notes;
    ui::Checkbox *_exportQuickBooks = nullptr;
    ui::Button *_cancel;
    ui::Button *_record;
    QDate _paymentDate;
    bool _exportToQuickBooks = false;
    bool _submitting = false;
};

/// Opens the dialog; true once a deposit was recorded, false when cancelled, dismissed or
/// failed.
QCoro::Task<bool> showRecordManualDepositDialog(
    QWidget *context, state::Scope &scope, ManualDepositRequest request);
