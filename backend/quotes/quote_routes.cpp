/*
 * Builds the route tables for quotes, orders with their fulfillment and deliveries, discount
 * presets, and the public quote links. A row ties a method and path to a right and a handler, and
 * can also declare the body it takes, the resources it changes and the content types it answers
 * with. Handlers stay thin: they settle the company, often look the record up within that company,
 * then hand over to a member such as _quotes, _orders or _quoteDelivery. Answers that carry orders
 * go through paymentsAsAllowed on their way out. Rows run from the exact to the general, and some
 * only check and then let the request go on.
 */
#include "backend/server/api.h"

#include "backend/catalog/catalog_bodies.h"
#include "backend/payments/card_rows.h"
#include "backend/quotes/quotes_bodies.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/links/link_pages.h"
#include "backend/server/route_rows.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// An order's payments, with their references, are read by those who may see payments; the
// order's totals stay, as every reader of the order sees them.
Response paymentsAsAllowed(const Session &session, Response response)
{
    // Whoever holds payments.view gets the answer untouched. So does an answer without "data",
    // which holds no order to strip.
    if (holds(session, "payments.view") || !response.body.contains("data"))
        return response;
    // A reference, so the erasing below changes the answer itself and not a copy of it.
    Json &data = response.body["data"];
    // A single order comes as an object. Erasing a key that is absent does nothing, so an order
    // without payments passes through.
    if (data.is_object())
        data.erase("payments");
    if (data.is_array()) {
        // Every element has to be a JSON object here: erasing by key throws on any other kind of
        // value.
        for (Json &order : data)
            order.erase("payments");
    }
    return response;
}

} // namespace

std::vector<Route<SignedInCall>> Api::quoteRoutes()
{
    using Row = Route<SignedInCall>;
    // A quote action: the quote is the company's.
    const auto deliverQuote = [this](auto action) {
        // The action is captured by copy, since deliverQuote and its argument are gone once the
        // table is built.
        return [this, action](const SignedInCall &call, const PathMatch &path) {
            const std::int64_t id = requireId(path);
            const std::int64_t company = requireCompany(call.session);
            // The lookup is scoped to the company, so the action runs only with a quote found
            // there. It receives the stored quote itself and needs no second read.
            return action(call, company, requireRecord(_records, scopeOf(company, "quotes"), id));
        };
    };
    // Shared by PUT and PATCH, so both methods change an order in the same way.
    const auto changeOrder = [this](const SignedInCall &call, std::int64_t order) {
        const std::int64_t company = requireCompany(call.session);
        // Called for its check alone: an order absent from the company ends the request before the
        // body is parsed.
        requireRecord(_records, scopeOf(company, "orders"), order);
        // The changed order comes back in the answer, so a member who may edit orders but not see
        // payments must have them taken out here as well.
        return paymentsAsAllowed(
            call.session, _orders.update(company, order, parseObjectBody(call.request.body)));
    };
    // The quote is looked up before the body is read: another company's quote is absent.
    const auto decideQuote = [this](auto action) {
        return [this, action](const SignedInCall &call, std::int64_t quote) {
            // This line also guards the actions behind it: Quotes::submit, decide, accept,
            // cancelAcceptance and recordDeposit read *session.companyId without testing it, so
            // requireCompany has to run first. The record found is dropped, because those methods
            // read the quote again themselves.
            requireRecord(_records, scopeOf(requireCompany(call.session), "quotes"), quote);
            return action(call, quote, parseObjectBody(call.request.body));
        };
    };
    return {
        answer("POST", u"/quotes/:id/send"_s, need("crm.send_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // No lookup happens here: sendDocument gets the kind of document and the id, and
                // works from those.
                return _sending.sendDocument(call.session, "quotes", requireId(path), call.request);
            })
            .takes(quoteSendingBody())
            .changing(movingTheStage({ "quotes", "email-logs" })),
        Row { "PUT", u"/quotes/:id/follow-ups"_s, need("crm.edit_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The id goes on as text, and Quotes answers not found when it does not parse. The
                // body shape calls "stopped" optional, yet Quotes::setFollowUpsStopped refuses a
                // body that lacks it or gives anything but a boolean. False removes the stored
                // stopping time.
                return reply(call.respond,
                    _quotes.setFollowUpsStopped(
                        call.session, path.parameter(u"id"_s), call.request));
            } }
            .takes(BodyShape { optional("stopped", FieldShape::boolean()) }),
        answer("POST", u"/quotes/:id/email-preview"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &call, std::int64_t, const Json &quote) {
                // The empty changing list below declares that a preview alters no resource. Keep
                // it that way, or name what the preview starts to write.
                return _quoteDelivery.emailPreview(call.session, quote, call.request);
            }))
            .takes(quoteEmailPreviewBody())
            .changing({}),
        answer("POST", u"/quotes/:id/share-pdf"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &call, std::int64_t company, const Json &quote) {
                return _quoteDelivery.sharePdf(company, quote, call.request);
            }))
            .takes(BodyShape::form()),
        answer("POST", u"/quotes/:id/deposit-request-preview"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &call, std::int64_t company, const Json &quote) {
                return _quoteDelivery.depositRequestPreview(company, quote, call.request);
            }))
            .takes(BodyShape::none())
            .changing({}),
        answer("POST", u"/quotes/:id/deposit-request"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &call, std::int64_t, const Json &quote) {
                // Only the mail log is declared as changed. If sending the request ever writes to
                // the quote too, "quotes" belongs in that list.
                return _sending.sendDepositRequest(call.session, quote, call.request);
            }))
            .takes(BodyShape { optional("email", FieldShape::text(255)),
                optional("cc", FieldShape::arrayOf(FieldShape::text(255))),
                optional("template_slug", FieldShape::text(64).orNull()) })
            .changing({ "email-logs" }),
        answer("POST", u"/quotes/:id/share-link"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &, std::int64_t company, const Json &quote) {
                return _quoteDelivery.shareLink(company, quote);
            }))
            .takes(BodyShape::none()),
        answer("DELETE", u"/quotes/:id/share-link"_s, need("crm.send_quotes"),
            deliverQuote([this](const SignedInCall &, std::int64_t company, const Json &quote) {
                return _quoteDelivery.revokeShareLink(company, quote);
            }))
            .takes(BodyShape::none()),
        answer("POST", u"/quotes"_s, need("crm.create_quotes"),
            [this](const SignedInCall &call, const PathMatch &) {
                // Quotes::create fills in what the client leaves out: the next number, the status
                // "draft" and the company's currency. It then works out the figures from the lines
                // and refuses sent ones that do not follow. A sent deposit_amount is kept as
                // typed, otherwise the deposit is taken by its percentage. A new quote is stored
                // as unpaid whatever the body says.
                return _quotes.create(call.session, call.request);
            })
            .takes(quoteBody())
            .changing(movingTheStage({ "quotes" })),
        answer("PUT", u"/quotes/:id"_s, need("crm.edit_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Despite its method, this merges: fields missing from the body keep their stored
                // values. Money fields are compared with the stored ones, so sending the same
                // lines back is no change, while a real difference must first pass
                // Orders::requireRepricable.
                return _quotes.replace(call.session, path.parameter(u"id"_s), call.request);
            })
            .takes(quoteChangesBody()),
        answer("PATCH", u"/quotes/:id"_s, need("crm.edit_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The same call as for PUT, the deposit rule included. Say a quote of 1000 has an
                // unpaid deposit of 300 at 30 percent: new lines that bring the total to 1200 move
                // the deposit to 360. A deposit typed as 250 is not that share and stays 250,
                // unless the change sends a new percentage or deposit_required.
                return _quotes.replace(call.session, path.parameter(u"id"_s), call.request);
            })
            .takes(quoteChangesBody()),
        answer("GET", u"/quotes/:id"_s, need("crm.view_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Gives more than the stored record: Quotes::detail adds the quote's orders,
                // contracts, payments, the deposit still due and the address to pay it at. That
                // address is null when the quote is superseded or rejected, when no deposit is due
                // or it is already paid, or when the company has no portal address.
                return _quotes.detail(call.session, path.parameter(u"id"_s));
            }),
        Row { {}, u"/quotes/:id/:action"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &path) {
                // With a numeric id, a session without a company is refused here, ahead of the
                // rights that the action rows below ask for. An id that does not parse skips the
                // check and is left to the later rows.
                if (parseId(path.parameter(u"id"_s)))
                    requireCompany(call.session);
                // False means nothing was answered, so the request goes on to the rows below.
                return false;
            } }
            .passing(),
        answerById("GET", u"/quotes/:id/approval-history"_s, need("crm.view_quotes"),
            [this](const SignedInCall &call, std::int64_t quote) {
                // Quotes::history reads one page of at most 1000 entries and returns them in the
                // reverse of their listed order.
                return _quotes.history(requireCompany(call.session), quote);
            }),
        answerById("POST", u"/quotes/:id/submit-for-approval"_s, need("crm.edit_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                // Refused when the quote is accepted, superseded or already pending. A rejected
                // quote can be submitted again, which clears the earlier decision's times, names
                // and notes. The approver_id is kept in the history entry's metadata, not on the
                // quote.
                return _quotes.submit(call.session, quote, body);
            }))
            .takes(BodyShape { optional("comment", FieldShape::text(2000).orNull()),
                optional("approver_id", FieldShape::reference().orNull()) }),
        answerById("POST", u"/quotes/:id/approve"_s, need("crm.approve_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                // Approving needs no comment. The member found in the latest "submitted" history
                // entry gets a 403, so the history has to be kept for this rule to hold.
                return _quotes.decide(call.session, quote, body, true);
            }))
            .takes(quoteDecisionBody()),
        answerById("POST", u"/quotes/:id/reject"_s, need("crm.approve_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                // The same path as approving with the flag turned, but a rejection must carry a
                // comment of at most 2000 characters.
                return _quotes.decide(call.session, quote, body, false);
            }))
            .takes(quoteDecisionBody()),
        answerById("POST", u"/quotes/:id/mark-accepted"_s, need("crm.edit_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                // When another quote of the project is already accepted, this answers 409 until
                // the body confirms replacing it. With 500 paid on the old quote, a new total of
                // 300 and refund_difference set, 200 goes back, latest payments first: a last
                // payment of 150 is refunded whole, then 50 of the one before. Refunding needs
                // payments.refund, and a live order on the old quote needs orders.cancel. The
                // order for the new quote follows the acceptance.
                return _quotes.accept(call.session, quote, body);
            }))
            .takes(quoteAcceptanceBody())
            .changing(movingTheStage({ "quotes", "payments", "invoices", "orders" })),
        answerById("POST", u"/quotes/:id/cancel-acceptance"_s, need("crm.edit_quotes"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                // Orders that are not yet cancelled must be confirmed in the body and are then
                // cancelled along with the acceptance. The quote goes back to "sent" when it has a
                // sent_at, else to "draft".
                return _quotes.cancelAcceptance(call.session, quote, body);
            }))
            .takes(BodyShape { optional("reason", FieldShape::text(2000)),
                optional("confirm_cancel_with_orders", FieldShape::boolean()) }),
        refuseCardDataOn(u"/quotes/:id/record-deposit"_s),
        answerById("POST", u"/quotes/:id/record-deposit"_s, need("payments.create"),
            decideQuote([this](const SignedInCall &call, std::int64_t quote, const Json &body) {
                // The limit is the deposit asked for, or the quote's total when none is asked,
                // less what was already paid. With 300 asked and 100 paid, 250 is refused because
                // 200 is due. Once that 200 is recorded, a repeat is refused as paid in full.
                return _quotes.recordDeposit(call.session, quote, body);
            }))
            .takes(quoteDepositBody())
            .changing(movingTheStage({ "quotes", "payments", "invoices", "orders" })),
        answer("GET", u"/orders/stats"_s, need("orders.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _orders.stats(requireCompany(call.session));
            }),
        answerById("PUT", u"/orders/:id"_s, need("orders.edit"), changeOrder)
            .takes(orderChangesBody()),
        answerById("PATCH", u"/orders/:id"_s, need("orders.edit"), changeOrder)
            .takes(orderChangesBody()),
        // An order is read with the invoices billed for it and their plans.
        answerById("GET", u"/orders/:id"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                // The order is read whole and its payments are removed afterwards, so the right is
                // tested on the answer and not in the query.
                return paymentsAsAllowed(
                    call.session, _orders.read(requireCompany(call.session), order));
            }),
        Row { "POST", u"/orders/:id/:action"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &) {
                // This pattern also matches /orders/from-quote/12, with "from-quote" in the place
                // of the id. The id is therefore not parsed here, only the company is required.
                requireCompany(call.session);
                // Passes the request on, so the rows below still answer their own actions.
                return false;
            } }
            .passing(),
        answer("POST", u"/orders/from-quote/:id"_s, need("orders.create"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The id in this path is the quote's, not an order's.
                const std::int64_t quote = requireId(path);
                // Ties the quote to the member's company before the body is read and any order is
                // made from it.
                requireRecord(_records, scopeOf(requireCompany(call.session), "quotes"), quote);
                return _orders.fromQuote(call.session, quote, parseObjectBody(call.request.body));
            })
            .takes(orderFromQuoteBody())
            .changing(movingTheStage({ "orders", "quotes", "invoices" })),
        refuseCardDataOn(u"/orders/:id/record-payment"_s),
        answerById("POST", u"/orders/:id/record-payment"_s, need("payments.create"),
            [this](const SignedInCall &call, std::int64_t order) {
                const std::int64_t company = requireCompany(call.session);
                requireRecord(_records, scopeOf(company, "orders"), order);
                // Recording takes payments.create, which does not imply payments.view: a member
                // with only the first gets the order back without its payments.
                return paymentsAsAllowed(call.session,
                    _orders.recordPayment(company, order, parseObjectBody(call.request.body)));
            })
            .takes(BodyShape { optional("amount", FieldShape::money()),
                optional("method", FieldShape::text(64)),
                optional("reference", FieldShape::text(255).orNull()) })
            .changing({ "orders", "payments", "invoices" }),
        answerById("POST", u"/orders/:id/cancel"_s, need("orders.cancel"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orders.cancel(requireCompany(call.session), order);
            })
            .takes(BodyShape { optional("reason", FieldShape::text(2000)) })
            .changing({ "orders", "invoices" }),
        answerById("POST", u"/orders/:id/disable-quickbooks"_s, need("orders.edit"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orders.disableQuickBooks(requireCompany(call.session), order);
            })
            .takes(BodyShape::none())
            // An order left out of QuickBooks leaves its export queue.
            .changing({ "orders", "quickbooks-export-queue" }),
        answerById("GET", u"/orders/:id/fulfillment"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderFulfillment.read(requireCompany(call.session), order);
            }),
        answerById("PATCH", u"/orders/:id/fulfillment"_s, need("orders.edit"),
            [this](const SignedInCall &call, std::int64_t order) {
                // The whole request is handed on instead of a parsed object, because this row
                // takes a form as well as JSON.
                return _orderFulfillment.update(call.session, order, call.request);
            })
            .takes(fulfillmentChangesBody().orForm())
            .changing({ "orders", "fulfillment" }),
        refuseOtherMethods(u"/orders/:id/fulfillment"_s),
        answerById("GET", u"/orders/:id/fulfillment/export.csv"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                // The last argument picks the format. It has to agree with the ending of the path
                // and with the content type declared below, here and in the two rows that follow.
                return _orderFulfillment.exportBoxes(call.session, order, "csv");
            })
            .answeringAs({ "text/csv" }),
        answerById("GET", u"/orders/:id/fulfillment/export.tsv"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderFulfillment.exportBoxes(call.session, order, "tsv");
            })
            .answeringAs({ "text/tab-separated-values" }),
        answerById("GET", u"/orders/:id/fulfillment/export.txt"_s, need("orders.view"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderFulfillment.exportBoxes(call.session, order, "txt");
            })
            .answeringAs({ "text/plain" }),
        // No other file of the manufacturer order is made here.
        Row { "GET", u"/orders/:id/fulfillment/*"_s, need("orders.view"),
            [](const SignedInCall &, const PathMatch &) -> bool { throw ApiError::notFound(); } }
            .refusing(),
        answerById("POST", u"/orders/:id/deliveries"_s, need("orders.edit"),
            [this](const SignedInCall &call, std::int64_t order) {
                return _orderDeliveries.record(call.session, order, call.request);
            })
            .takes(deliveryBody())
            .changing({ "fulfillment", "orders" }),
        answer("POST", u"/orders/:id/deliveries/:delivery/claims/email-preview"_s,
            need("orders.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The order's id is parsed here, while the delivery's goes on as text for
                // _orderDeliveries to resolve.
                return _orderDeliveries.emailPreview(
                    call.session, requireId(path), path.parameter(u"delivery"_s), call.request);
            })
            .takes(
                BodyShape { optional("claim_ids", FieldShape::arrayOf(FieldShape::reference())) })
            .changing({}),
        answer("POST", u"/orders/:id/deliveries/:delivery/claims/send"_s, need("orders.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _orderDeliveries.send(
                    call.session, requireId(path), path.parameter(u"delivery"_s), call.request);
            })
            .takes(deliveryClaimsMailBody())
            .changing({ "fulfillment", "email-logs" }),
        answer("POST", u"/orders/:id/deliveries/:delivery/claims"_s, need("orders.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                return _orderDeliveries.createClaim(
                    call.session, requireId(path), path.parameter(u"delivery"_s), call.request);
            })
            .takes(deliveryClaimBody())
            .changing({ "fulfillment" }),
        answer("PATCH", u"/orders/:id/deliveries/:delivery/claims/:claim"_s, need("orders.edit"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The claim's id is passed as text like the delivery's. The body shape offers
                // status alone, with four values to choose from.
                return _orderDeliveries.changeClaim(call.session, requireId(path),
                    path.parameter(u"delivery"_s), path.parameter(u"claim"_s), call.request);
            })
            .takes(BodyShape { optional(
                "status", FieldShape::choice({ "open", "submitted", "resolved", "closed" })) })
            .changing({ "fulfillment" }),
        // Deliveries and claims are read with the order's fulfillment.
        refuseOtherMethods(u"/orders/:id/deliveries"_s),
        refuseOtherMethods(u"/orders/:id/deliveries/*"_s),
        { "GET", u"/quotes/:quote/catalog-pricing"_s, need("crm.view_quotes"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // This path names its parameter "quote", not "id", so it is read by that name. A
                // renamed placeholder has to be changed in both places.
                return reply(call.respond,
                    _linePricing.savedInput(call.session, path.parameter(u"quote"_s)));
            } },
        // A quote with an order keeps the boxes and prices it was ordered with.
        Row { "PUT", u"/quotes/:quote/catalog-pricing"_s, need("pricing.view_prices"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The same check that Quotes::replace makes when a change touches money, so this
                // second way of setting prices obeys it too. It must come before the save. An id
                // that does not parse skips it and is left to saveToQuote.
                if (const auto quote = parseId(path.parameter(u"quote"_s)))
                    _orders.requireRepricable(requireCompany(call.session), *quote);
                return reply(call.respond,
                    _linePricing.saveToQuote(
                        call.session, path.parameter(u"quote"_s), call.request));
            } }
            .takes(catalogPricingBody()),
        answer("GET", u"/fulfillment/projects"_s, need("orders.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                return _orderFulfillment.projects(requireCompany(call.session));
            }),
        unknownAction(u"/fulfillment/*"_s),
        storedRecords(_resources, "GET", u"/quotes"_s, need("crm.view_quotes")),
        storedRecords(_resources, "GET", u"/quotes/:id"_s, need("crm.view_quotes")),
        storedRecords(_resources, "DELETE", u"/quotes/:id"_s, need("crm.delete_quotes"))
            .takes(BodyShape::none())
            .changing({ "quotes", "projects" }),
        answer("GET", u"/orders"_s, need("orders.view"),
            [this](const SignedInCall &call, const PathMatch &) {
                // A list holds its orders as an array, so the filter goes through them one by one.
                return paymentsAsAllowed(
                    call.session, _orders.list(requireCompany(call.session), call.request));
            }),
        storedRecords(_resources, "GET", u"/orders/:id"_s, need("orders.view")),
        // Deleting moves the order to the trash, so it takes the right to edit orders; erasing
        // it from the trash takes the right to delete them.
        answerById("DELETE", u"/orders/:id"_s, need("orders.edit"),
            [this](const SignedInCall &call, std::int64_t order) {
                // The row tests orders.edit alone, for trashing and erasing alike. Telling the two
                // apart falls to Orders::remove, which is given the whole session and not just the
                // company.
                return _orders.remove(call.session, order);
            })
            .takes(BodyShape::none()),
        storedRecords(_resources, "GET", u"/discount-presets"_s, anyMember()),
        storedRecords(_resources, "GET", u"/discount-presets/:id"_s, anyMember()),
        answer("POST", u"/discount-presets"_s, need("company.edit"),
            [this](const SignedInCall &call, const PathMatch &) {
                // Creating requires name, type and value. The PUT row below uses the same shape
                // without that demand, so a change may send only some of them.
                return _discountPresets.create(requireCompany(call.session), call.request);
            })
            .takes(discountPresetBody().requiring({ "name", "type", "value" })),
        answerById("PUT", u"/discount-presets/:id"_s, need("company.edit"),
            [this](const SignedInCall &call, std::int64_t preset) {
                return _discountPresets.change(requireCompany(call.session), preset, call.request);
            })
            .takes(discountPresetBody()),
        storedRecords(_resources, "DELETE", u"/discount-presets/:id"_s, need("company.edit"))
            .takes(BodyShape::none()),
    };
}

// These rows are public and their handlers get an OpenCall, so there is no session to take a
// company or a right from. What a link leads to has to come from the request itself, through the
// token in its path.
std::vector<Route<OpenCall>> Api::quoteOpenRoutes()
{
    using Row = Route<OpenCall>;
    return {
        // A program reads the quote's public fields, a browser its page; the PDF as a file.
        linkRow(Row { "GET", u"/quote-links/*"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                // One wildcard row serves the page, the JSON and the PDF: handleLink tells them
                // apart by the path's segments and the request. The addresses listed below state
                // what is answered where, so a new kind of link needs its entry there too.
                return replyOrPass(
                    call.respond, _quoteDelivery.handleLink(call.request, call.request.segments));
            } }.answeringAt({ { { "GET" }, u"/quote-links/view/:token"_s,
                                  { "application/json", "text/html" } },
            { { "GET" }, u"/quote-links/view/:token/pdf"_s, { "application/pdf" } },
            { { "GET" }, u"/quote-links/pdf/:token"_s, { "application/pdf" } } })),
        // The quote's page posts the client's decision as an HTML form.
        linkRow(Row { "POST", u"/quote-links/view/*"_s, publicRow(),
            [this](const OpenCall &call, const PathMatch &) {
                // The same handler as for GET, so approving and declining are told from reading by
                // the request it is given. The body is a form, as a plain HTML page posts it.
                return replyOrPass(
                    call.respond, _quoteDelivery.handleLink(call.request, call.request.segments));
            } }.takes(BodyShape::form())
                    .answeringAt({ { { "POST" }, u"/quote-links/view/:token/approve"_s,
                                       { "text/html" } },
                        { { "POST" }, u"/quote-links/view/:token/decline"_s, { "text/html" } } })),
    };
}

} // namespace backend
