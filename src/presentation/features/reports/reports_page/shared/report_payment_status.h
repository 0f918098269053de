#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QWidget>

/// How the period's invoices stand: paid, partial, unpaid and the total, as a row of four cards
/// from 600 pixels wide, as one card listing them below.
class ReportPaymentStatus : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowWidth = 600;

    ReportPaymentStatus(
        const RevenueReport &revenue, const ReportMoney &money, QWidget *parent = nullptr);
    [[nodiscard]] bool showsRow() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *_row;
    QWidget *_card;
};
