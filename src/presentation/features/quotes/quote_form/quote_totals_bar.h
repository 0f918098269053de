#pragma once

#include <QWidget>

class QLabel;

/// The quote editor's bottom bar: the subtotal after discounts and the tax on one line, the
/// total below it, and the save button at the end, in sight wherever the form is scrolled.
class QuoteTotalsBar : public QWidget {
    Q_OBJECT
public:
    /// `saveBar` is the form's save button bar, placed at the end of the total's row.
    QuoteTotalsBar(const QString &totalLabel, QWidget *saveBar, QWidget *parent = nullptr);

    /// "Subtotal 900.00   ·   Tax 72.00" above the total.
    void setFigures(const QString &subtotalLine, const QString &total);

private:
    QLabel *_subtotalLine;
    QLabel *_total;
};
