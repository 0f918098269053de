#pragma once

namespace backend {

class BodyShape;

/// The bodies the card paths take: the sandbox's tokens, card charges and saved cards.

/// A card handed to the sandbox's tokeniser (POST /payments-sandbox/tokens).
const BodyShape &cardTokenBody();
/// A card token the client's own payment page charges (POST /invoice-links/pay/{token}/card).
const BodyShape &linkCardChargeBody();
/// A charge of a card token (POST /quickbooks/payments/charge).
const BodyShape &cardChargeBody();
/// A charge of a saved card (POST /quickbooks/payments/charge-saved).
const BodyShape &savedCardChargeBody();
/// A card saved through another processor's own form (POST
/// /quickbooks/payments/methods/card-direct).
const BodyShape &directCardBody();

} // namespace backend
