#pragma once

#include "data/models/billing/payment_method.h"
#include "data/models/billing/payment_method_requests.h"
#include "presentation/features/settings/payments/methods/payment_method_form_dialog.h"

/// What the method form changed of `method`: each member only when its value differs from the
/// stored one; a dropped icon or gateway is cleared.
PaymentMethodChanges methodChangesOf(
    const PaymentMethod &method, const PaymentMethodFormValues &values);

/// Whether `changes` changes nothing.
bool changesNothing(const PaymentMethodChanges &changes);
