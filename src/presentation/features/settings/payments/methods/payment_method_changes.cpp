/*
 * Compares the form's values with the stored method and keeps only the differences, with clear
 * flags because an empty optional alone means unchanged.
 */
#include "presentation/features/settings/payments/methods/payment_method_changes.h"

PaymentMethodChanges methodChangesOf(
    const PaymentMethod &method, const PaymentMethodFormValues &values)
{
    PaymentMethodChanges changes;
    if (values.name != method.name)
        changes.name = values.name;
    if (values.icon != method.icon) {
        changes.icon = values.icon;
        // From "cash" to no icon: icon stays empty and clearIcon is true. From none to "cash":
        // icon is "cash" and clearIcon is false.
        changes.clearIcon = !values.icon;
    }
    if (values.paymentGatewayId != method.paymentGatewayId) {
        changes.paymentGatewayId = values.paymentGatewayId;
        changes.clearGateway = !values.paymentGatewayId;
    }
    return changes;
}

bool changesNothing(const PaymentMethodChanges &changes)
{
    // Also looks at isActive, which methodChangesOf never sets.
    return !changes.name && !changes.icon && !changes.clearIcon && !changes.isActive
        && !changes.paymentGatewayId && !changes.clearGateway;
}
