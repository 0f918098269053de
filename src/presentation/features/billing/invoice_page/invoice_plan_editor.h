#pragma once

#include "data/models/billing/payment_plan.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"

#include "ui/dialog.h"

#include <QDate>
#include <QList>

#include <nlohmann/json.hpp>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// The unpaid instalments of a plan, to be spread anew: amounts and due dates changed, rows
/// added or removed. Save waits until the rows add up to the unpaid balance they started from;
/// paid instalments are neither shown nor sent.
class InvoicePlanEditor : public ui::Dialog {
    Q_OBJECT
public:
    /// Amounts in `currency`, the invoice's.
    InvoicePlanEditor(
        const PaymentPlan &plan, QString currency, InvoicePageFormats formats, QWidget *parent);

    /// The rows in their order: "id" for those that were instalments, "amount", "due_date".
    [[nodiscard]] nlohmann::ordered_json installments() const;
    /// Adds a row a month after the last one, its amount zero.
    void addRow();

private:
    struct Row {
        std::optional<QString> id;
        ui::TextField *amount = nullptr;
        QDate due;
    };

    void appendRow(std::optional<QString> id, double amount, QDate due);
    void renderRows();
    void refreshRemaining();
    void pickDate(qsizetype index);

    QString _currency;
    InvoicePageFormats _formats;
    double _target = 0;
    QList<Row> _rows;
    QVBoxLayout *_list = nullptr;
    QLabel *_remaining = nullptr;
    ui::Button *_save = nullptr;
};
