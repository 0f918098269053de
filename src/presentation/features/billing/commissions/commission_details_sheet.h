#pragma once

#include "data/models/accounting/commission_payable.h"
#include "presentation/features/billing/commissions/commission_formats.h"
#include "presentation/features/billing/commissions/commission_looks.h"

#include "ui/bottom_sheet.h"

#include <nlohmann/json.hpp>

/// One commission as the report listed it: its type, rate, amounts and notes, and the actions
/// its state and the user's right allow. A chosen action closes the sheet first (a payment once
/// its dialog is confirmed); the report runs it and tells the outcome.
class CommissionDetailsSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    CommissionDetailsSheet(
        CommissionPayable commission, CommissionFormats formats, bool mayManage, QWidget *parent);

signals:
    /// Approve, cancel or delete.
    void actionChosen(CommissionSheetButton button);
    void paymentConfirmed(const nlohmann::ordered_json &payment);

private:
    void addRows(QVBoxLayout *layout);
    void addButtons(QVBoxLayout *layout, bool mayManage);
    void choose(CommissionSheetButton button);

    CommissionPayable _commission;
    CommissionFormats _formats;
};
