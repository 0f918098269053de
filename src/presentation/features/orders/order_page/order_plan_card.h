#pragma once

#include "data/models/quotes/order.h"

#include <QDate>

#include <functional>
#include <optional>

class AppLocalizations;
class QWidget;
struct OrderPageFormats;

/// The plan of the order's invoice: the first related invoice that has one.
[[nodiscard]] std::optional<PaymentPlan> orderPlanOf(const Order &order);

/// Whether an instalment shows as overdue on `today`: marked so, or unpaid with its day past.
[[nodiscard]] bool installmentLate(const Installment &installment, QDate today);

struct OrderPlanCardActions {
    std::function<void(const Installment &)> edit; // none: the rows are not editable
    std::function<void()> redistribute;
};

/// The instalment schedule of the order's plan: each instalment with its state, day, amount and
/// the payment that settled it; unpaid rows open the edit, and "Redistribute Balance" shows
/// once two or more are unpaid. Nothing at all when the order has no plan with instalments.
QWidget *orderPlanCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, QDate today, const OrderPlanCardActions &actions);
