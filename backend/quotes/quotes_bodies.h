#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// POST /quotes: the quote's parties, lines, figures and terms, and the source, number, sending
/// and follow-ups of one made elsewhere.
const BodyShape &quoteBody();
/// PUT and PATCH /quotes/{id}: what a new quote takes but its number.
const BodyShape &quoteChangesBody();
/// POST /quotes/{id}/email-preview: the mail to the client or to an approver, as it would go.
const BodyShape &quoteEmailPreviewBody();
/// POST /quotes/{id}/send: the addresses, the message and what goes with it.
const BodyShape &quoteSendingBody();
/// POST /quotes/{id}/approve and /reject: the approver's comment, which a rejection needs.
const BodyShape &quoteDecisionBody();
/// POST /quotes/{id}/mark-accepted: the acceptance, the automations it skips and what becomes of
/// the payments of a quote it replaces.
const BodyShape &quoteAcceptanceBody();
/// POST /quotes/{id}/record-deposit: a deposit paid outside the card gateway.
const BodyShape &quoteDepositBody();

/// POST /orders: an order made without a quote's action, with the number and total of one
/// brought from elsewhere.
const BodyShape &orderBody();
/// PUT and PATCH /orders/{id}: the order's notes and due date; its money is its quote's and its
/// payments'.
const BodyShape &orderChangesBody();
/// POST /orders/from-quote/{id}: the terms of the order and the checks it passes by.
const BodyShape &orderFromQuoteBody();
/// PATCH /orders/{id}/fulfillment: the manufacturer order's status, date, PO, mail and maker.
const BodyShape &fulfillmentChangesBody();
/// POST /orders/{id}/deliveries: a delivery checked box by box.
const BodyShape &deliveryBody();
/// POST /orders/{id}/deliveries/{delivery}/claims: a claim for one box of the delivery.
const BodyShape &deliveryClaimBody();
/// POST /orders/{id}/deliveries/{delivery}/claims/send: the claims mailed to the distributor.
const BodyShape &deliveryClaimsMailBody();

/// A discount the shop keeps at hand for its quotes, made or changed (POST /discount-presets,
/// PUT /discount-presets/{id}).
const BodyShape &discountPresetBody();

} // namespace backend
