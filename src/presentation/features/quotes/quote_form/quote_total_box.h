#pragma once

#include <QWidget>

class QLabel;

/// The quote's total in the totals card: its title after the payments icon at one end, the
/// amount large in the primary colour at the other, on a light primary gradient.
class QuoteTotalBox : public QWidget {
    Q_OBJECT
public:
    QuoteTotalBox(const QString &title, const QString &amountName, QWidget *parent = nullptr);

    void setAmount(const QString &amount);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *_amount;
};
