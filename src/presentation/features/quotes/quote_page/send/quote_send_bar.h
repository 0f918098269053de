#pragma once

#include <QWidget>

#include <functional>

class QLabel;
struct QuoteMoneyFormat;
struct Quote;

/// The strip at the foot of a narrow quote page: the quote's total and the button that sends it.
class QuoteSendBar : public QWidget {
    Q_OBJECT
public:
    QuoteSendBar(const Quote &quote, const QuoteMoneyFormat &money, std::function<void()> send,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
