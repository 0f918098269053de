#pragma once

#include <QListWidget>

#include <functional>

/// The rows of the payment terms, dragged into a new order; a drop reports the move and the
/// owner shows the list again in its new order.
class PaymentTermsList : public QListWidget {
    Q_OBJECT
public:
    explicit PaymentTermsList(
        std::function<void(int from, int to)> onMoved, QWidget *parent = nullptr);

protected:
    void dropEvent(QDropEvent *event) override;

private:
    std::function<void(int, int)> _onMoved;
};
