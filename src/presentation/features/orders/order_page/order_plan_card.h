#pragma once

#include "data/models/quotes/order.h"
#include "presentation/common/widgets/painted_rows.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
struct OrderPageFormats;

/// The plan of the order's invoice: the first related invoice that has one.
[[nodiscard]] std::optional<PaymentPlan> orderPlanOf(const Order &order);

/// Whether an instalment shows as overdue on `today`: marked so, or unpaid with its day past.
[[nodiscard]] bool installmentLate(const Installment &installment, QDate today);

struct OrderPlanCardActions {
    std::function<void(const Installment &)> edit; // none: the rows are not editable
    std::function<void()> redistribute;
};

/// The instalment schedule of the order's plan: each instalment with its state, day, amount and
/// the payment that settled it; unpaid rows open the edit, and "Redistribute Balance" shows
/// once two or more are unpaid. Nothing at all when the order has no plan with instalments.
QWidget *orderPlanCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, QDate today, const OrderPlanCardActions &actions);

/// What one instalment of the schedule shows, in the texts of the user's settings.
struct OrderInstallmentLine {
    QString mark; // the icon of its state
    QColor markColor;
    QString name;
    bool struck = false; // a paid instalment's name is struck through
    QString deposit; // empty unless a deposit paid it
    QString due; // the day, and the payment that settled it
    QColor dueColor;
    QString amount;
    QColor amountColor;
    std::function<void()> open; // none for a row that is not edited
};

/// The instalments of the schedule, painted by this one widget: each row the state's mark, the
/// name and deposit mark over the day, the amount and, on a row that opens its edit when
/// clicked, a pencil. Each row is one accessible list item.
class OrderInstallmentRows : public QWidget, public PaintedRows {
    Q_OBJECT
public:
    explicit OrderInstallmentRows(QList<OrderInstallmentLine> lines, QWidget *parent = nullptr);

    [[nodiscard]] int rowCount() const { return int(_lines.size()); }
    [[nodiscard]] const OrderInstallmentLine &line(int index) const { return _lines.at(index); }
    [[nodiscard]] QRect rowRect(int index) const;
    /// The row at `point`; -1 over none.
    [[nodiscard]] int rowAt(QPoint point) const;

    [[nodiscard]] int paintedRowCount() const override { return rowCount(); }
    [[nodiscard]] QString paintedRowText(int index, QAccessible::Text kind) const override;
    [[nodiscard]] QRect paintedRowRect(int index) const override { return rowRect(index); }
    [[nodiscard]] int paintedRowAt(QPoint point) const override { return rowAt(point); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void refreshLook();
    [[nodiscard]] StackedRows rows() const;
    [[nodiscard]] int rowHeight() const;

    QList<OrderInstallmentLine> _lines;
    QFont _name;
    QFont _deposit;
    QFont _due;
    QFont _amount;
};
