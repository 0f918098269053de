#pragma once

#include "presentation/features/orders/order_page/order_page_formats.h"
#include "presentation/features/orders/order_page/order_plan_maths.h"

#include "ui/dialog.h"

#include <QList>

class QLabel;
class QVBoxLayout;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// What the rows of a plan dialog must come to.
struct PlanRowsRules {
    QString title;
    double target = 0;
    double tolerance = 0.01; // the rows balance within it
    int minRows = 1;
    int maxRows = 0; // 0: no upper limit
    int numberOffset = 0; // rows are numbered after this many (the paid instalments)
    bool offersEvenSpread = false; // the "Redistribute" button
};

/// The rows of a split or a redistribution: each an amount and a due day, rows added and
/// removed within the rules' limits. "Save" is enabled only while the rows balance; the rows
/// are read back with `rows()`. A row added with none before it falls after the user's `today`.
class OrderPlanDialog : public ui::Dialog {
    Q_OBJECT
public:
    OrderPlanDialog(PlanRowsRules rules, QList<PlanRow> rows, OrderPageFormats formats, QDate today,
        QWidget *parent);

    /// The rows as they stand, amounts as typed (0 when a field holds no amount).
    [[nodiscard]] QList<PlanRow> rows() const;
    void addRow();
    /// Gives every row an equal share of the target, the rest of the cents on the last.
    void spreadEvenly();

private:
    struct Line {
        std::optional<QString> id;
        ui::TextField *amount = nullptr;
        QDate due;
    };

    void appendLine(std::optional<QString> id, double amount, QDate due);
    void renderLines();
    void refreshStatus();
    void pickDate(qsizetype index);

    PlanRowsRules _rules;
    OrderPageFormats _formats;
    QDate _today;
    QList<Line> _lines;
    QVBoxLayout *_list = nullptr;
    QLabel *_status = nullptr;
    ui::Button *_add = nullptr;
    ui::Button *_save = nullptr;
};
