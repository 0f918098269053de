/*
 * Builds the two route tables of billing: one for signed-in members and one for whoever holds a
 * payment link. A typical signed-in row joins a method and path to the permission it needs, a
 * handler, the body it takes and the collections it changes. The handlers hold little logic: they
 * read the company or user from the session, check the record where needed and pass the work to a
 * member of Api. Some rows only check and return false, which hands the request on to a later row,
 * so the order of the list is part of its behaviour. Link requests carry no session, and for a
 * card payment the token yields both company and invoice.
 */
#include "backend/server/api.h"

#include "backend/billing/billing_bodies.h"
#include "backend/billing/invoice_delivery.h"
#include "backend/payments/card_rows.h"
#include "backend/payments/payments_bodies.h"
#include "backend/quotes/sales_support.h"
#include "backend/reports/report_query.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/owned_fields.h"
#include "backend/server/route_rows.h"

using namespace Qt::StringLiterals;

namespace backend {

// The handlers capture this, so the Api object has to outlive the routes returned. Handlers that
// serve more than one row, such as PUT and PATCH of the same path, are named first so that both
// rows behave alike.
std::vector<Route<SignedInCall>> Api::billingRoutes()
{
    using Row = Route<SignedInCall>;
    const auto changeInvoice = [this](const SignedInCall &call, std::int64_t invoice) {
        const std::int64_t company = requireCompany(call.session);
        // The lookup is scoped to the session's company, so the id of another company's invoice
        // stops here, before the body is read or anything is changed.
        requireRecord(_records, scopeOf(company, "invoices"), invoice);
        return _invoices.update(company, invoice, parseObjectBody(call.request.body));
    };
    const auto approveCommission = [this](const SignedInCall &call, std::int64_t commission) {
        // Approving gets the whole session, where cancelling below gets only the company, so the
        // acting user is at hand as well.
        return _commissions.approve(call.session, commission);
    };
    const auto cancelCommission = [this](const SignedInCall &call, std::int64_t commission) {
        return _commissions.cancel(requireCompany(call.session), commission);
    };
    // Approving, paying and cancelling a commission are its actions; a plain update leaves them.
    const auto checkCommissionWrite = [this](const SignedInCall &call, const PathMatch &path) {
        const std::int64_t company = requireCompany(call.session);
        // Loading the record does two jobs: it stops a commission that is not the company's, and
        // it gives the stored values that the body is compared with.
        const Json stored
            = requireRecord(_records, scopeOf(company, "commissions"), requireId(path));
        // These fields move through the approve, mark-paid and cancel paths. A new field that only
        // those actions may set belongs in this list too, or the plain update would write it.
        refuseOwnedChanges(stored, parseObjectBody(call.request.body),
            { "status", "amount_paid", "balance_due", "paid_amount", "paid_at", "paid_by",
                "approved_at", "approved_by" });
        // False means the request is not answered yet. It goes on to the storedRecords rows for
        // PUT and PATCH further down, which do the write, so the check rows have to stay above
        // them.
        return false;
    };
    const auto payCommission = [this](const SignedInCall &call, std::int64_t commission) {
        // Serves both PUT and POST of mark-paid. The session goes along whole, as for approving,
        // and the body says how much was paid and how.
        return _commissions.markPaid(call.session, commission, parseObjectBody(call.request.body));
    };
    const auto changePayment = [this](const SignedInCall &call, std::int64_t payment) {
        const std::int64_t company = requireCompany(call.session);
        requireRecord(_records, scopeOf(company, "payments"), payment);
        // Company, record and body are taken in separate steps, so a wrong payment id is reported
        // as such even when the body is malformed too.
        return _payments.update(company, payment, parseObjectBody(call.request.body));
    };
    // Every path under a record of `collection` whose id is a number needs the record to be the
    // company's; other ids are left to the rows below.
    const auto checkRecord = [this](const char *collection) {
        // The inner lambda outlives this call, so it copies the collection pointer instead of
        // referring to the parameter. Only the pointer is copied, not the text, so callers must
        // pass a string that lasts as long as the routes, as the literals below do.
        return [this, collection](const SignedInCall &call, const PathMatch &path) {
            // For /payment-plans/12/installments this looks up plan 12 in the session's company.
            // An id that is no number gives no value, and the lookup is skipped.
            if (const std::optional<std::int64_t> id = parseId(path.parameter(u"id"_s)))
                requireRecord(_records, scopeOf(requireCompany(call.session), collection), *id);
            // A check never answers by itself: it either fails inside requireRecord or
            // requireCompany, or lets the request go on.
            return false;
        };
    };
    const auto changeInstallment = [this](const SignedInCall &call, std::int64_t installment) {
        // The instalment is not looked up here as invoices and payments are; the company goes
        // along with the id so that the plan code can scope its own work.
        return _paymentPlans.change(
            requireCompany(call.session), installment, parseObjectBody(call.request.body));
    };
    const auto changeMethod = [this](const SignedInCall &call, std::int64_t method) {
        return _paymentMethods.update(
            requireCompany(call.session), method, parseObjectBody(call.request.body));
    };
    const auto sendInvoice = [this](const SignedInCall &call, const PathMatch &path) {
        // The collection name tells the shared sending code which kind of document the id belongs
        // to. The row passes the whole path, so the id is read here with requireId.
        return _sending.sendDocument(call.session, "invoices", requireId(path), call.request);
    };
    // Order matters in this list. Two rows may share a method and path, as GET /invoices and PUT
    // /commissions/:id do: the earlier one answers, or checks and passes, and the later one picks
    // up what was passed. Fixed paths such as /invoices/stats stand before /invoices/:id, whose
    // pattern they would also fit. When a handler starts to touch another collection, its
    // changing() list has to grow with it; deleting a payment, for one, names payments, invoices
    // and orders.
    return {
        answer("POST", u"/invoices/:id/send"_s, need("invoices.send"), sendInvoice)
            .takes(invoiceSendingBody())
            .changing({ "invoices", "email-logs" }),
        answer("POST", u"/invoices/:id/resend"_s, need("invoices.send"), sendInvoice)
            .takes(invoiceSendingBody())
            .changing({ "invoices", "email-logs" }),
        needCompany(u"/invoices/*"_s),
        answer("POST", u"/invoices"_s, need("invoices.create"),
            [this](const SignedInCall &call, const PathMatch &) {
                // Creating takes the session rather than just the company, and its body goes
                // through parseRequiredBody, where changing an invoice uses parseObjectBody.
                return _invoices.create(call.session, parseRequiredBody(call.request.body));
            })
            .takes(invoiceBody())
            .changing(movingTheStage({ "invoices" })),
        { "GET", u"/invoices"_s, need("invoices.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                // The list may decline a request instead of answering it. What it passes on
                // reaches the storedRecords row for GET /invoices further down, which asks for the
                // same permission.
                return replyOrPass(
                    call.respond, _invoices.list(requireCompany(call.session), call.request));
            } },
        answer("GET", u"/invoices/stats"_s, need("invoices.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                // The request goes along with the company, so the figures can follow its query;
                // the payment figures further down depend on the company alone.
                return _invoices.stats(requireCompany(call.session), call.request);
            }),
        answer("GET", u"/invoices/defaults"_s, need("invoices.create"),
            [](const SignedInCall &, const PathMatch &) { return InvoiceDelivery::defaults(); }),
        answerById("POST", u"/invoices/:id/share-pdf"_s, need("invoices.send"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                const std::int64_t company = requireCompany(call.session);
                // requireRecord both checks that the invoice is the company's and supplies the
                // document, so the delivery code gets the invoice itself and not its id. The body
                // is a form here, not one of the billing shapes.
                return _invoiceDelivery.sharePdf(company,
                    requireRecord(_records, scopeOf(company, "invoices"), invoice), call.request);
            })
            .takes(BodyShape::form())
            .changing({}),
        answerById("POST", u"/invoices/:id/email-preview"_s, need("invoices.send"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                const std::int64_t company = requireCompany(call.session);
                // Works on the loaded invoice, as sharing the PDF does. The row declares an empty
                // changing() list, so a preview must stay free of writes.
                return _invoiceDelivery.emailPreview(company,
                    requireRecord(_records, scopeOf(company, "invoices"), invoice), call.request);
            })
            .takes(BodyShape { optional("custom_message", FieldShape::text(20000)) })
            .changing({}),
        answer("POST", u"/invoices/from-order/:id"_s, need("invoices.create"),
            [this](const SignedInCall &call, const PathMatch &path) {
                const std::int64_t order = requireId(path);
                // The id in this path is an order's, so it is checked against the orders, not the
                // invoices. Without this step the invoice code would be handed an order that may
                // not be the company's.
                requireRecord(_records, scopeOf(requireCompany(call.session), "orders"), order);
                // The mode may be absent, "full" or "deposit_first". The row names payments and
                // orders among the changed collections besides invoices, unlike the row that
                // creates an invoice from a body.
                return _invoices.fromOrder(call.session, order, parseObjectBody(call.request.body));
            })
            .takes(BodyShape { optional("mode", FieldShape::choice({ "full", "deposit_first" })) })
            .changing(movingTheStage({ "invoices", "payments", "orders" })),
        answerById("GET", u"/invoices/:id"_s, need("invoices.view"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                // Answers for ids that answerById can read; the storedRecords row for the same
                // path stands further down the list.
                return _invoices.read(requireCompany(call.session), invoice);
            }),
        answerById("PUT", u"/invoices/:id"_s, need("invoices.edit"), changeInvoice)
            .takes(invoiceBody())
            .changing({ "invoices", "orders" }),
        answerById("PATCH", u"/invoices/:id"_s, need("invoices.edit"), changeInvoice)
            .takes(invoiceBody())
            .changing({ "invoices", "orders" }),
        answerById("DELETE", u"/invoices/:id"_s, need("invoices.delete"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                // Removal gets the user's id besides the company, so the deletion can be put to
                // the person who asked for it.
                return _invoices.remove(requireCompany(call.session), call.session.userId, invoice);
            })
            .takes(BodyShape::none())
            .changing({ "invoices", "orders" }),
        refuseCardDataOn(u"/invoices/:id/payment-link"_s),
        answerById("POST", u"/invoices/:id/payment-link"_s, need("payments.create"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                const std::int64_t company = requireCompany(call.session);
                // The link is made from the stored invoice, not from anything the caller sends:
                // the row takes no body, and the row just above refuses card data on this path.
                // The same _invoicePaymentLinks member resolves the tokens in billingOpenRoutes.
                return _invoicePaymentLinks.create(
                    company, requireRecord(_records, scopeOf(company, "invoices"), invoice));
            })
            .takes(BodyShape::none()),
        answerById("POST", u"/invoices/:id/activate"_s, need("invoices.send"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                return _invoices.activate(requireCompany(call.session), invoice);
            })
            .takes(BodyShape::none()),
        answerById("GET", u"/invoices/:id/payments"_s, need("payments.view"),
            [this](const SignedInCall &call, std::int64_t invoice) {
                // Reads through the invoice code but asks for payments.view, so the right to see
                // invoices alone does not show what was paid on them.
                return _invoices.payments(requireCompany(call.session), invoice);
            }),
        needCompany(u"/payments/*"_s),
        refuseCardDataOn(u"/payments/*"_s),
        // Refunding is a right of its own; every other write of a payment needs the right to
        // record one.
        Row { "POST", u"/payments/:id/refund"_s, need("payments.refund"),
            [](const SignedInCall &, const PathMatch &) { return false; } }
            .passing(),
        // The company's payments are listed and read by who may see payments, as an invoice's
        // are: the stored collection answers the reads.
        Row { {}, u"/payments"_s, need("payments.view").toWrite("payments.create"),
            [](const SignedInCall &, const PathMatch &) { return false; } }
            .serving({ "GET" }),
        Row { {}, u"/payments/:id"_s, need("payments.view").toWrite("payments.create"),
            [](const SignedInCall &, const PathMatch &) { return false; } }
            .serving({ "GET" }),
        answer("POST", u"/payments"_s, need("payments.create"),
            [this](const SignedInCall &call, const PathMatch &) {
                // The session is passed as a pointer that create borrows for the call; it stays
                // owned by the request. The fields a new payment must have are set by
                // newPaymentBody, so a body without an amount does not fit the row.
                return _payments.create(requireCompany(call.session),
                    parseRequiredBody(call.request.body), &call.session);
            })
            .takes(newPaymentBody())
            .changing(movingTheStage({ "payments", "invoices", "orders" })),
        answer("GET", u"/payments/stats"_s, need("payments.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _payments.stats(requireCompany(call.session));
            }),
        answerById("PUT", u"/payments/:id"_s, need("payments.create"), changePayment)
            .takes(paymentBody())
            .changing({ "payments", "invoices", "orders" }),
        answerById("PATCH", u"/payments/:id"_s, need("payments.create"), changePayment)
            .takes(paymentBody())
            .changing({ "payments", "invoices", "orders" }),
        answerById("DELETE", u"/payments/:id"_s, need("payments.create"),
            [this](const SignedInCall &call, std::int64_t payment) {
                // Unlike changing a payment, removing one makes no lookup here; the session, the
                // id and the request are handed on together.
                return _payments.remove(call.session, payment, call.request);
            })
            .takes(BodyShape::none())
            .changing({ "payments", "invoices", "orders" }),
        answerById("POST", u"/payments/:id/refund"_s, need("payments.refund"),
            [this](const SignedInCall &call, std::int64_t payment) {
                const std::int64_t company = requireCompany(call.session);
                requireRecord(_records, scopeOf(company, "payments"), payment);
                // The amount is optional in the body, so a refund may be asked for without naming
                // a sum. The passing row above the payment rows has already dealt with the right
                // to refund, and this row does the work.
                return _payments.refund(company, payment, parseObjectBody(call.request.body));
            })
            .takes(BodyShape { optional("amount", FieldShape::money()) })
            .changing({ "payments", "invoices", "orders" }),
        Row { "POST", u"/payments/:id/sync-gateway-status"_s, need("payments.create"),
            sandboxed(_cardSandbox,
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The handler is wrapped by sandboxed with the card sandbox, so it is written
                    // as a plain path handler and reads the id itself with requireId.
                    return _cardSandbox.syncGatewayStatus(
                        requireCompany(call.session), requireId(path));
                }) }
            .takes(BodyShape::none())
            .changing({ "payments", "invoices", "orders" }),
        needCompany(u"/payment-plans/*"_s),
        storedRecords(_resources, "GET", u"/payment-plans"_s, need("payments.view")),
        refuseCardDataOn(u"/payment-plans/*"_s),
        answer("POST", u"/payment-plans"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _paymentPlans.create(
                    requireCompany(call.session), parseObjectBody(call.request.body));
            })
            .takes(paymentPlanBody())
            .changing({ "invoices" }),
        checks(u"/payment-plans/:id/*"_s, checkRecord("payment-plans")),
        answerById("PUT", u"/payment-plans/:id/installments"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t plan) {
                // The checks row just above has already found this plan among the company's, so
                // only its id and the company are needed here. Moving this row above that one
                // would drop the check.
                return _paymentPlans.save(
                    requireCompany(call.session), plan, parseObjectBody(call.request.body));
            })
            .takes(installmentsBody())
            .changing({ "invoices" }),
        needCompany(u"/installments/*"_s),
        storedRecords(_resources, "GET", u"/installments/:id"_s, need("payments.view")),
        checks(u"/installments/:id/*"_s, checkRecord("installments")),
        refuseCardDataOn(u"/installments/*"_s),
        answerById("PUT", u"/installments/:id"_s, need("payments.manage_plans"), changeInstallment)
            .takes(BodyShape { optional("amount", FieldShape::money()),
                optional("due_date", FieldShape::text(64)) })
            .changing({ "invoices" }),
        answerById(
            "PATCH", u"/installments/:id"_s, need("payments.manage_plans"), changeInstallment)
            .takes(BodyShape { optional("amount", FieldShape::money()),
                optional("due_date", FieldShape::text(64)) })
            .changing({ "invoices" }),
        answerById("DELETE", u"/installments/:id"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t installment) {
                return _paymentPlans.remove(requireCompany(call.session), installment);
            })
            .takes(BodyShape::none())
            .changing({ "invoices" }),
        answerById("POST", u"/installments/:id/send"_s, need("invoices.send"),
            [this](const SignedInCall &call, std::int64_t installment) {
                // Goes through the same sender as whole invoices, but the row names only
                // email-logs as changed, where sending an invoice also names invoices.
                return _sending.sendInstallment(call.session, installment, call.request);
            })
            .takes(installmentSendingBody())
            .changing({ "email-logs" }),
        answerById("POST", u"/installments/:id/split"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t installment) {
                // The parts of the split come in the same list shape as the instalments of a plan,
                // so each part needs its amount and due date.
                return _paymentPlans.split(
                    requireCompany(call.session), installment, parseObjectBody(call.request.body));
            })
            .takes(installmentsBody())
            .changing({ "invoices" }),
        answerById("POST", u"/installments/:id/link-payment"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t installment) {
                // Linking and unlinking share one path and differ by method. The payment is named
                // in the body, the instalment in the path, and the checks row above has already
                // looked up the instalment but not the payment.
                return _paymentPlans.link(
                    requireCompany(call.session), installment, parseObjectBody(call.request.body));
            })
            .takes(BodyShape { optional("payment_id", FieldShape::reference()) })
            .changing({ "invoices" }),
        answerById("DELETE", u"/installments/:id/link-payment"_s, need("payments.manage_plans"),
            [this](const SignedInCall &call, std::int64_t installment) {
                // The request carries no payment id, so what gets unlinked follows from the
                // instalment alone. An instalment can hold several links, which matters to whoever
                // changes this.
                return _paymentPlans.unlink(requireCompany(call.session), installment);
            })
            .takes(BodyShape::none())
            .changing({ "invoices" }),
        needCompany(u"/commissions/*"_s),
        answer("POST", u"/commissions"_s, need("commissions.manage"),
            [this](const SignedInCall &call, const PathMatch &) {
                // The three fields required here are added to the shared commission shape only for
                // this row. The stored PUT and PATCH rows use the shape without them, so an update
                // may leave them out.
                return _commissions.create(call.session, parseObjectBody(call.request.body));
            })
            .takes(commissionBody().requiring(
                { "recipient_type", "commission_type", "commission_rate_type" })),
        answer("GET", u"/commissions/summary"_s, need("commissions.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                // The query is checked before the summary is worked out, so a malformed one ends
                // the request before any figures are gathered.
                requireQueryShape(call.request, commissionSummaryQuery());
                return _commissions.summary(requireCompany(call.session), call.request);
            }),
        { "PUT", u"/commissions/:id"_s, need("commissions.manage"), checkCommissionWrite },
        { "PATCH", u"/commissions/:id"_s, need("commissions.manage"), checkCommissionWrite },
        answerById(
            "PUT", u"/commissions/:id/approve"_s, need("commissions.manage"), approveCommission)
            .takes(BodyShape::none()),
        answerById(
            "POST", u"/commissions/:id/approve"_s, need("commissions.manage"), approveCommission)
            .takes(BodyShape::none()),
        answerById(
            "PUT", u"/commissions/:id/cancel"_s, need("commissions.manage"), cancelCommission)
            .takes(BodyShape::none()),
        answerById(
            "POST", u"/commissions/:id/cancel"_s, need("commissions.manage"), cancelCommission)
            .takes(BodyShape::none()),
        answerById(
            "PUT", u"/commissions/:id/mark-paid"_s, need("commissions.manage"), payCommission)
            .takes(commissionPaymentBody()),
        answerById(
            "POST", u"/commissions/:id/mark-paid"_s, need("commissions.manage"), payCommission)
            .takes(commissionPaymentBody()),
        storedRecords(_resources, "GET", u"/invoices"_s, need("invoices.view")),
        storedRecords(_resources, "GET", u"/invoices/:id"_s, need("invoices.view")),
        storedRecords(_resources, "GET", u"/commissions"_s, need("commissions.view")),
        storedRecords(_resources, "GET", u"/commissions/:id"_s, need("commissions.view")),
        storedRecords(_resources, "PUT", u"/commissions/:id"_s, need("commissions.manage"))
            .takes(commissionBody()),
        storedRecords(_resources, "PATCH", u"/commissions/:id"_s, need("commissions.manage"))
            .takes(commissionBody()),
        storedRecords(_resources, "DELETE", u"/commissions/:id"_s, need("commissions.manage"))
            .takes(BodyShape::none()),
        needCompany(u"/payment-methods/*"_s),
        answer("GET", u"/payment-methods"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // Any member may read the methods, while each row that writes them needs
                // company.edit.
                return _paymentMethods.list(requireCompany(call.session));
            }),
        answer("POST", u"/payment-methods"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _paymentMethods.create(
                    requireCompany(call.session), parseObjectBody(call.request.body));
            })
            .takes(paymentMethodBody().requiring({ "name" }))
            .changing({ "company-payment-methods" }),
        answer("POST", u"/payment-methods/reorder"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                // Gets the whole list of ids at once. The path is fixed, and it stands above the
                // rows that take a method's id.
                return _paymentMethods.reorder(
                    requireCompany(call.session), parseObjectBody(call.request.body));
            })
            .takes(paymentMethodOrderBody())
            .changing({ "company-payment-methods" }),
        answer("POST", u"/payment-methods/reset-defaults"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                const std::int64_t company = requireCompany(call.session);
                // The default methods depend on a language and a country. The language is looked
                // up with the company and the acting user, the country with the company alone, so
                // two users of one company may seed different wording.
                return _paymentMethods.resetDefaults(company,
                    seedingLanguage(_db, company, call.session.userId),
                    companyCountry(_db, company));
            })
            .takes(BodyShape::none())
            .changing({ "company-payment-methods" }),
        answerById("PUT", u"/payment-methods/:id"_s, need("company.edit"), changeMethod)
            .takes(paymentMethodBody())
            .changing({ "company-payment-methods" }),
        answerById("PATCH", u"/payment-methods/:id"_s, need("company.edit"), changeMethod)
            .takes(paymentMethodBody())
            .changing({ "company-payment-methods" }),
        answerById("DELETE", u"/payment-methods/:id"_s, need("company.edit"),
            [this](const SignedInCall &call, std::int64_t method) {
                return _paymentMethods.remove(requireCompany(call.session), method);
            })
            .takes(BodyShape::none())
            .changing({ "company-payment-methods" }),
    };
}

// These rows serve callers without a session, so no handler here may use requireCompany. Whatever
// they need about the company has to come from the token in the path.
std::vector<Route<OpenCall>> Api::billingOpenRoutes()
{
    using Row = Route<OpenCall>;
    return {
        // A program reads what is due, a browser the page that says how to pay it.
        linkRow(Row { "GET", u"/invoice-links/pay/:token"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                // One path serves two forms, and wantsPage picks between them from the request.
                // The row also lists both content types in answeringAt, so a change to one has to
                // be matched in the other.
                return reply(call.respond,
                    _invoicePaymentLinks.open(path.parameter(u"token"_s), wantsPage(call.request)));
            } }.answeringAt({ { { "GET" }, u"/invoice-links/pay/:token"_s,
            { "application/json", "text/html" } } })),
        // The page's card form pays the invoice with a token of the card sandbox.
        linkRow(Row { "POST", u"/invoice-links/pay/:token/card"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &path) {
                // The token is resolved before the body is parsed or a charge is tried, so a token
                // that leads to no payable invoice should never reach the card code.
                const InvoicePaymentLinks::Payable payable
                    = _invoicePaymentLinks.payable(path.parameter(u"token"_s));
                // The company and the invoice both come from the resolved token and not from the
                // body, so the card form cannot choose what it pays.
                return reply(call.respond,
                    _cardSandbox.chargeByLink(
                        payable.companyId, payable.invoice, parseObjectBody(call.request.body)));
            } }.takes(linkCardChargeBody())),
    };
}

} // namespace backend
