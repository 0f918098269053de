/*
 * Holds the sentences a refusal about money can say, as compile-time constants, and declares the
 * function that fills them in. Each constant gives its text in English, Portuguese and Spanish, in
 * that order, and the same marks stand in all three, so one set of arguments fills them all.
 * `spokenMoney` takes a constant with the values its marks need; arguments left out fall back to
 * an amount of 0, USD and an empty text, which would then be said as they are.
 */
#pragma once

#include "backend/messaging/mail_words.h"
#include "backend/server/http_types.h"

#include <string>

namespace backend {

/// What the refusals of a job's money say, in the languages the stand-in answers in. `{number}`
/// is filled with a document's number, `{other}` with another's, `{amount}` with money written as
/// each language writes the document's currency.
namespace moneywords {

// Needs the amount as well as the number: left at its default, the sentence would speak of zero
// paid.
inline constexpr Words kQuoteHoldsMoney { "Quote {number} has {amount} paid toward it: refund the "
                                          "payments or carry them to another quote first.",
    "O orçamento {number} tem {amount} pagos: reembolse os pagamentos ou leve-os para outro "
    "orçamento antes.",
    "El presupuesto {number} tiene {amount} pagados: reembolse los pagos o llévelos a otro "
    "presupuesto antes." };
// The way out differs from a quote's: money on an order moves to another invoice, not to another
// quote.
inline constexpr Words kOrderHoldsMoney { "Order {number} has {amount} paid on it: refund the "
                                          "payments or move them to another invoice first.",
    "O pedido {number} tem {amount} pagos: reembolse os pagamentos ou mova-os para outra fatura "
    "antes.",
    "El pedido {number} tiene {amount} pagados: reembolse los pagos o muévalos a otra factura "
    "antes." };
inline constexpr Words kInvoiceHoldsMoney { "Invoice {number} has {amount} paid on it: refund the "
                                            "payments or move them to another invoice first.",
    "A fatura {number} tem {amount} pagos: reembolse os pagamentos ou mova-os para outra fatura "
    "antes.",
    "La factura {number} tiene {amount} pagados: reembolse los pagos o muévalos a otra factura "
    "antes." };
// One sentence covers three states of a quote, so it does not tell the reader which of them
// applies.
inline constexpr Words kQuoteClosed {
    "Quote {number} is superseded, declined or in the trash: it takes no payments.",
    "O orçamento {number} foi substituído, recusado ou está na lixeira: não recebe pagamentos.",
    "El presupuesto {number} fue sustituido, rechazado o está en la papelera: no admite pagos."
};
// Has no marks, so a number or amount passed with it does not show.
inline constexpr Words kDepositOnClosedQuote { "A deposit cannot be recorded on this quote.",
    "Não é possível registrar uma entrada neste orçamento.",
    "No se puede registrar un depósito en este presupuesto." };
inline constexpr Words kOrderCancelled { "Order {number} is cancelled and takes no payments.",
    "O pedido {number} está cancelado e não recebe pagamentos.",
    "El pedido {number} está cancelado y no admite pagos." };
// `{number}` is the order's number although the sentence is about its invoices; `kOrderCancelled`
// is the wording for payments.
inline constexpr Words kOrderCancelledBills { "Order {number} is cancelled: its invoices bill "
                                              "nothing.",
    "O pedido {number} está cancelado: suas faturas não cobram nada.",
    "El pedido {number} está cancelado: sus facturas no cobran nada." };
inline constexpr Words kInvoiceCancelled { "Invoice {number} is cancelled and takes no payments.",
    "A fatura {number} está cancelada e não recebe pagamentos.",
    "La factura {number} está cancelada y no admite pagos." };
// Has no marks: there is no document to name, since the sentence is about a payment that names
// none.
inline constexpr Words kPaysNothing {
    "Choose the quote, order or invoice the payment pays: money paid on a project alone counts "
    "on none of them.",
    "Escolha o orçamento, o pedido ou a fatura que o pagamento paga: dinheiro pago só a um "
    "projeto não conta em nenhum deles.",
    "Elija el presupuesto, el pedido o la factura que paga el pago: el dinero pagado solo a un "
    "proyecto no cuenta en ninguno de ellos."
};
// Asks for a confirmation instead of telling the reader to undo something first.
inline constexpr Words kSupersedeRequired {
    "The project already has an accepted quote. Confirm to replace it.",
    "O projeto já tem um orçamento aceito. Confirme para substituí-lo.",
    "El proyecto ya tiene un presupuesto aceptado. Confirme para sustituirlo."
};
// Names neither document; `kQuoteHasOrder` is the text that names both the quote and its order.
inline constexpr Words kOrderExists { "An order already exists for this quote.",
    "Já existe um pedido para este orçamento.", "Ya existe un pedido para este presupuesto." };
// `{number}` is the quote and `{other}` the order. Swapped arguments would still read as a sound
// sentence, but about the wrong documents.
inline constexpr Words kQuoteHasOrder { "Quote {number} has order {other}: cancel the order first.",
    "O orçamento {number} tem o pedido {other}: cancele o pedido antes.",
    "El presupuesto {number} tiene el pedido {other}: cancele el pedido antes." };
inline constexpr Words kQuoteNotAccepted {
    "Quote {number} is not accepted: an order is made of an accepted quote.",
    "O orçamento {number} não está aceito: um pedido é feito de um orçamento aceito.",
    "El presupuesto {number} no está aceptado: un pedido se hace de un presupuesto aceptado."
};
// `{number}` is the order and `{other}` the invoice that bills it; without `other` the sentence
// ends in an empty name.
inline constexpr Words kOrderInvoiced { "Order {number} is already billed by invoice {other}.",
    "O pedido {number} já é cobrado pela fatura {other}.",
    "El pedido {number} ya se cobra con la factura {other}." };
// Fits a balance of nothing; while something is still owed, `kAboveOrderBalance` can say how much.
inline constexpr Words kOrderPaidInFull { "Order {number} is paid in full: nothing is due on it.",
    "O pedido {number} está totalmente pago: não há nada a receber.",
    "El pedido {number} está pagado por completo: no hay nada pendiente." };
// `{amount}` is what is still owed, not the amount that was refused: with 40 due and 50 offered,
// the sentence takes 40.
inline constexpr Words kAboveOrderBalance {
    "The amount is more than order {number} still owes ({amount}).",
    "O valor é maior do que o pedido {number} ainda deve ({amount}).",
    "El importe supera lo que el pedido {number} aún debe ({amount})."
};
inline constexpr Words kAboveInvoiceBalance {
    "The amount is more than invoice {number} still owes ({amount}).",
    "O valor é maior do que a fatura {number} ainda deve ({amount}).",
    "El importe supera lo que la factura {number} aún debe ({amount})."
};
// Says "asks for" where the order and invoice texts say "owes"; `{amount}` is again what is left,
// not what was offered.
inline constexpr Words kAboveQuoteBalance {
    "The amount is more than quote {number} still asks for ({amount}).",
    "O valor é maior do que o orçamento {number} ainda pede ({amount}).",
    "El importe supera lo que el presupuesto {number} aún pide ({amount})."
};

// Has no `{number}`, so the quote is not named; `{amount}` is the rest of the deposit, not the
// whole of it.
inline constexpr Words kAboveDepositDue {
    "The amount is more than the deposit still due ({amount}).",
    "O valor é maior do que o restante da entrada ({amount}).",
    "El importe supera lo que queda del depósito ({amount})."
};
// The counterpart of `kAboveDepositDue` for when no rest is left to state.
inline constexpr Words kDepositPaidInFull { "Nothing is due on quote {number}: its deposit is "
                                            "paid.",
    "Nada a receber no orçamento {number}: a entrada está paga.",
    "Nada pendiente en el presupuesto {number}: el depósito está pagado." };
// `{number}` is the invoice's; the order it does bill is not named.
inline constexpr Words kInvoiceOfAnotherOrder { "Invoice {number} bills another order.",
    "A fatura {number} cobra outro pedido.", "La factura {number} cobra otro pedido." };
// `{number}` is the order's, although it is the quote named beside it that does not match.
inline constexpr Words kOrderOfAnotherQuote {
    "The quote named is not the one order {number} was made of.",
    "O orçamento indicado não é aquele de que o pedido {number} foi feito.",
    "El presupuesto indicado no es aquel del que se hizo el pedido {number}."
};

} // namespace moneywords

/// `words` said in each language, `{number}` and `{other}` filled as given and `{amount}` with
/// `amount` of `currency` as each language writes it.
SpokenText spokenMoney(const Words &words, const std::string &number, double amount = 0,
    const std::string &currency = "USD", const std::string &other = {});

} // namespace backend
