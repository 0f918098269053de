#pragma once

#include <QDate>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens the payment method settings above `page` and, once the user is back, lists the
/// methods as they are then.
void openPaymentMethodSettings(QWidget *page, state::Scope &scope);

/// Asks for a payment's day between `earliest` and the user's `today`, starting at `current`;
/// none when the user cancels.
[[nodiscard]] std::optional<QDate> askPaymentDate(
    QWidget *parent, QDate current, QDate earliest, QDate today);
