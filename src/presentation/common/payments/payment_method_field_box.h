#pragma once

#include "data/models/billing/payment_method.h"

#include "ui/field_frame.h"

#include <optional>

class QHBoxLayout;
class QLabel;

/// The outlined box of the payment method field: loading ("..." and a small spinner), failed
/// (the error text alone), or the chosen method (its icon, name and processor badge) or the
/// prompt to choose one.
class PaymentMethodFieldBox : public ui::FieldFrame {
    Q_OBJECT
public:
    explicit PaymentMethodFieldBox(const QString &label, QWidget *parent = nullptr);

    void showLoading();
    void showFailure(const QString &message);
    void showChoice(const std::optional<PaymentMethod> &method, const QString &prompt);
    [[nodiscard]] QString shownText() const;

signals:
    void tapped();

protected:
    [[nodiscard]] bool hasValue() const override { return true; }
    void showHint(const QString &) override { }
    void mousePressEvent(QMouseEvent *event) override;

private:
    PaymentMethodFieldBox(QWidget *row, const QString &label, QWidget *parent);
    void clearRow();

    QWidget *_row;
    QHBoxLayout *_layout;
    QLabel *_text = nullptr;
    bool _tappable = false;
};
