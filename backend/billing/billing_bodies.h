#pragma once

namespace backend {

class BodyShape;

/// The bodies the billing paths take: invoices, payments, payment plans and commissions.

/// An invoice as its editor writes it, made or changed (POST /invoices, PUT /invoices/{id}).
const BodyShape &invoiceBody();
/// What an invoice is sent with (POST /invoices/{id}/send and /resend).
const BodyShape &invoiceSendingBody();
/// A payment changed (PUT /payments/{id}).
const BodyShape &paymentBody();
/// A payment recorded (POST /payments): its amount, method and day.
const BodyShape &newPaymentBody();
/// A way of being paid the company offers, made or changed (POST /payment-methods, PUT
/// /payment-methods/{id}).
const BodyShape &paymentMethodBody();
/// The company's methods in their new order (POST /payment-methods/reorder).
const BodyShape &paymentMethodOrderBody();
/// A new payment plan of an invoice (POST /payment-plans).
const BodyShape &paymentPlanBody();
/// The instalments of a plan as its editor lists them, or the parts of a split instalment.
const BodyShape &installmentsBody();
/// What an instalment's invoice is sent with (POST /installments/{id}/send).
const BodyShape &installmentSendingBody();
/// A commission made by hand, or changed (POST /commissions, PUT /commissions/{id}).
const BodyShape &commissionBody();
/// A payment of a commission (PUT /commissions/{id}/mark-paid).
const BodyShape &commissionPaymentBody();

} // namespace backend
