#pragma once

#include "data/models/billing/payment_plan.h"
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"

#include "ui/dialog.h"

#include <QDate>
#include <QList>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// The unpaid instalments of a plan, to be spread anew: amounts and due dates changed, rows
/// added or removed. Save waits until the rows add up to the unpaid balance they started from;
/// paid instalments are neither shown nor sent, and a row paid in part shows what was paid. The
/// dialog closes once `save` has stored the rows; a refusal keeps it open with the rows as typed.
class InvoicePlanEditor : public ui::Dialog {
    Q_OBJECT
public:
    using Save = std::function<QCoro::Task<void>(nlohmann::ordered_json installments)>;

    /// Amounts in `currency`, the invoice's; a row added to a plan with none left falls a month
    /// after the user's `today`.
    InvoicePlanEditor(const PaymentPlan &plan, QString currency, InvoicePageFormats formats,
        QDate today, Save save, QWidget *parent);

    /// The rows in their order: "id" for those that were instalments, "amount", "due_date".
    [[nodiscard]] nlohmann::ordered_json installments() const;
    /// Adds a row a month after the last one, its amount zero.
    void addRow();

private:
    struct Row {
        std::optional<QString> id;
        ui::TextField *amount = nullptr;
        QDate due;
        // What its payments hold: the least it may ask for.
        double paid = 0;
    };

    void appendRow(std::optional<QString> id, double amount, QDate due, double paid);
    void renderRows();
    void refreshRemaining();
    void pickDate(qsizetype index);
    void saveRows();
    void showRefusal(const std::exception_ptr &failure);

    QString _currency;
    InvoicePageFormats _formats;
    QDate _today;
    Save _saveRows;
    bool _saving = false;
    double _target = 0;
    QList<Row> _rows;
    QVBoxLayout *_list = nullptr;
    QLabel *_remaining = nullptr;
    QLabel *_refusal = nullptr;
    ui::Button *_save = nullptr;
};
