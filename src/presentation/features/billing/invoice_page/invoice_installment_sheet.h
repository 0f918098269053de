#pragma once

#include "presentation/features/billing/invoice_page/invoice_page_rules.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

/// What the instalment's sheet shows above its entries.
struct InstallmentSheetHead {
    QString title; // "Installment 2"
    QString summary; // its amount and due date
    bool paid = false;
};

/// Opens the sheet of one instalment with `choices` as its entries ("Paid" above them for a
/// paid one). Gives the entry chosen, the sheet closed first; none when it is dismissed.
std::optional<InstallmentChoice> chooseInstallmentAction(
    QWidget *context, const InstallmentSheetHead &head, const QList<InstallmentChoice> &choices);
