#pragma once

#include "core/utils/time/date_format_context.h"
#include "data/models/billing/payment.h"
#include "l10n/app_localizations.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state
class PickerOpeningField;
namespace ui {
class TextArea;
class TextField;
} // namespace ui

/// The changes of a payment as the edit dialog sends them: an empty amount is 0, a blank
/// reference or note is cleared (null).
nlohmann::ordered_json paymentEditBody(
    const QString &amountText, QDate paymentDate, const QString &reference, const QString &notes);

/// Corrects a payment's amount, date, reference and notes. Checks nothing itself: the backend
/// refuses what is wrong.
class EditPaymentDialog : public ui::Dialog {
    Q_OBJECT
public:
    EditPaymentDialog(state::Scope &scope, const Payment &payment, QWidget *parent);

    void setPaymentDate(QDate date);
    /// The body the fields make now.
    [[nodiscard]] nlohmann::ordered_json body() const;

private:
    void pickDate();

    AppLocalizations _l10n;
    DateFormatContext _dates;
    ui::TextField *_amount;
    PickerOpeningField *_date;
    ui::TextField *_reference;
    ui::TextArea *_notes;
    QDate _paymentDate;
    /// The user's day the dialog opened on: the latest a payment can be dated.
    QDate _today;
};

/// Opens the dialog; the body to send once "Save" was chosen, none otherwise.
QCoro::Task<std::optional<nlohmann::ordered_json>> askPaymentChanges(
    QWidget *context, state::Scope &scope, Payment payment);
