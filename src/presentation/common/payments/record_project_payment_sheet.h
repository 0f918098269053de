#pragma once

#include "l10n/app_localizations.h"

#include "ui/bottom_sheet.h"

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QString>

#include <optional>

class PaymentMethodSelectorField;
namespace state {
class Container;
using Scope = Container;
} // namespace state
class PickerOpeningField;
namespace ui {
class Button;
class TextArea;
class TextField;
} // namespace ui

/// What the record sheet is opened for: the project, and the invoice it settles or, without
/// one, the quote the payment belongs to.
struct ProjectPaymentTarget {
    QString projectId;
    std::optional<QString> invoiceId;
    std::optional<double> amount; // proposed in the amount field
    std::optional<QString> quoteId;
};

/// Books a payment already received against a project by one of the company's payment methods.
/// It closes accepted once the backend recorded it; a failure keeps it open with its input.
class RecordProjectPaymentSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    RecordProjectPaymentSheet(state::Scope &scope, ProjectPaymentTarget target, QWidget *parent);

    void setPaymentDate(QDate date);
    [[nodiscard]] bool isBusy() const { return _busy; }
    /// Validates and records the payment.
    void submit();

    void done(int result) override;

private:
    void buildFields();
    [[nodiscard]] bool validate();
    void pickDate();
    void setBusy(bool busy);

    state::Scope &_scope;
    ProjectPaymentTarget _target;
    AppLocalizations _l10n;
    ui::TextField *_amount;
    PaymentMethodSelectorField *_method;
    PickerOpeningField *_date;
    ui::TextField *_description;
    ui::TextField *_reference;
    ui::TextArea *_notes;
    ui::Button *_record;
    QDate _paymentDate;
    bool _busy = false;
};

/// Opens the sheet; true once a payment was recorded.
QCoro::Task<bool> showRecordProjectPaymentSheet(
    QWidget *context, state::Scope &scope, ProjectPaymentTarget target);
