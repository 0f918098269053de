#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace ui {
class Card;
}

/// One stage's job count under its icon and fixed label; a click runs `open` when given.
class StageCard : public QWidget {
    Q_OBJECT
public:
    StageCard(
        const QString &key, qint64 count, std::function<void()> open, QWidget *parent = nullptr);
    [[nodiscard]] bool isTappable() const { return static_cast<bool>(_open); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _open;
};

/// The stage cards in columns by the width (2 to 5), each 2.2 times as wide as high.
class StageGrid : public QWidget {
    Q_OBJECT
public:
    explicit StageGrid(QList<StageCard *> cards, QWidget *parent = nullptr);
    [[nodiscard]] int columns() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<StageCard *> _cards;
};

/// The quotes each salesperson opened, created and won, with their rates and the total.
class ConversionCard : public QWidget {
    Q_OBJECT
public:
    ConversionCard(QList<QuoteConversionReport> rows, std::function<QString(double)> money,
        QWidget *parent = nullptr);
};

/// One row per salesperson: jobs, average ticket, revenue and share; a row with jobs behind it
/// opens them.
class SalespersonCard : public QWidget {
    Q_OBJECT
public:
    using Open = std::function<void(const SalespersonReport &row, const QString &subtitle)>;
    SalespersonCard(const QList<SalespersonReport> &rows, double totalRevenue,
        const ReportMoney &money, Open open, QWidget *parent = nullptr);
};
