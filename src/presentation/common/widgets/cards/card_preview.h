#pragma once

#include <QWidget>

/// The brand of a card number from its first digits: "visa", "mastercard", "amex", "discover"
/// or "unknown".
QString detectCardBrand(const QString &cardNumber);

/// The expiry as the card shows it: the month as typed ("MM" when empty), a slash and the last
/// two characters of the year ("YY" when empty).
QString cardExpiryText(const QString &month, const QString &year);

/// A live picture of the payment card being typed. What it is given is only painted: it keeps
/// no copy beyond its own drawing and never writes it anywhere.
class CardPreview : public QWidget {
    Q_OBJECT
public:
    explicit CardPreview(QWidget *parent = nullptr);

    void setCard(const QString &cardNumber, const QString &holderName, const QString &expiryMonth,
        const QString &expiryYear);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _number;
    QString _holder;
    QString _month;
    QString _year;
};
