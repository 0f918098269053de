#pragma once

#include <QColor>
#include <QWidget>

/// A number in a filled circle: the badge of an instalment and of an invoice to come.
class QuoteNumberCircle : public QWidget {
    Q_OBJECT
public:
    struct Look {
        int diameter = 28;
        int fontSize = 12;
        int weight = 500;
        QColor fill;
        QColor text;
    };

    QuoteNumberCircle(int number, Look look, QWidget *parent = nullptr);

    [[nodiscard]] int number() const { return _number; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _number;
    Look _look;
};
