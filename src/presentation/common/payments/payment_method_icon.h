#pragma once

#include <QWidget>

class QPainter;

/// Paints the mark of the method `methodName` into `box`.
void paintPaymentMethodIcon(QPainter &painter, const QRect &box, const QString &methodName);

/// A payment method's recognisable mark: its brand image when its name names one, else a white
/// glyph on a small coloured box.
class PaymentMethodIcon : public QWidget {
    Q_OBJECT
public:
    PaymentMethodIcon(const QString &methodName, QSize size, QWidget *parent = nullptr);

    QSize sizeHint() const override { return _size; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _name;
    QSize _size;
};
