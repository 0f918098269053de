#pragma once

#include "ui/dialog.h"

#include <QDate>

#include <functional>

#include <optional>

class QWidget;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// An instalment's amount and due date, changed. Save takes only an amount above zero.
class InvoiceInstallmentDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// `formatDate` writes the chosen due date as the user reads dates.
    InvoiceInstallmentDialog(const QString &title, const QString &amountText, QDate due,
        std::function<QString(QDate)> formatDate, QWidget *parent);

    /// The amount typed, when it reads as one.
    [[nodiscard]] std::optional<double> amount() const;
    [[nodiscard]] QString amountText() const;
    [[nodiscard]] QDate dueDate() const { return _due; }

private:
    void pickDate();

    ui::TextField *_amount;
    ui::Button *_date;
    QDate _due;
    std::function<QString(QDate)> _formatDate;
};
