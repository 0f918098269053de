/*
 * Builds the table of routes for the outside services: QuickBooks, its card payments, CompanyCam,
 * Google Calendar, geocoding and the layout's rendering and import. Guard rows come first, then
 * the routes with an answer, then the refusals, with the catch-all rows for unknown actions at the
 * very end. The card routes that move money or change saved cards are wrapped in `sandboxed`,
 * while status, gateways and the list of saved cards are answered directly. Company ids come from
 * the session, never from the path or body.
 */
#include "backend/server/api.h"

#include "backend/company/outside_services.h"
#include "backend/payments/card_rows.h"
#include "backend/payments/card_sandbox.h"
#include "backend/payments/payments_bodies.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/route_rows.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

std::vector<Route<SignedInCall>> Api::outsideServiceRoutes()
{
    using Row = Route<SignedInCall>;
    // Makes the handler of a row that only refuses, naming the service in the refusal.
    // refuseUnreachable does not return, so the bool is there only to fit the type of a row's
    // handler. The name is held as a pointer, which is fine for the literals used below because
    // they live as long as the program.
    const auto unreachable = [](const char *service) {
        return [service](const SignedInCall &, const PathMatch &) -> bool {
            OutsideServices::refuseUnreachable(QString::fromLatin1(service));
        };
    };
    // These rows lead the joined table, so the company and rights checks stand ahead of the routes
    // they cover.
    std::vector<Row> guards = {
        // The paths that reach an outside service: its own first segment, a record's
        // QuickBooks paths, the layout's AI render and design-file import and the price-list
        // parser (which reads a PDF's text here). Each needs a company.
        needCompany(u"/quickbooks/*"_s),
        needCompany(u"/google-calendar/*"_s),
        needCompany(u"/companycam/*"_s),
        needCompany(u"/geocoding/*"_s),
        needCompany(u"/:records/:id/quickbooks/*"_s),
        needCompany(u"/projects/:id/layout/ai-render/*"_s),
        needCompany(u"/projects/:id/layout/import/*"_s),
        needCompany(u"/catalog/items/parse-price-list"_s),
        // Imports and syncs of a project's documents change its books: they need the right even
        // though nothing is sent from here.
        Row { {}, u"/projects/:id/quickbooks/:action/*"_s, anyMember(),
            [](const SignedInCall &call, const PathMatch &) {
                // Reading needs no more than membership at this row; any other method needs the
                // right to manage QuickBooks.
                if (call.request.method != "GET")
                    requirePermission(call.session, "integrations.manage_quickbooks");
                // False says the row gave no answer itself; being marked as passing, it leaves the
                // call to the rows after it.
                return false;
            } }
            .passing(),
        answer("GET", u"/projects/:id/quickbooks/reconciliation"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The record is looked up only to make sure the project exists in the caller's own
                // company. The answer itself does not depend on the project.
                requireRecord(
                    _records, scopeOf(requireCompany(call.session), "projects"), requireId(path));
                return OutsideServices::projectReconciliation();
            }),
        answer("GET", u"/projects/:id/quickbooks/customer-documents"_s, need("projects.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The same check as for the reconciliation: a project id from another company is
                // not found.
                requireRecord(
                    _records, scopeOf(requireCompany(call.session), "projects"), requireId(path));
                return OutsideServices::projectCustomerDocuments();
            }),
        refuseCardDataOn(u"/quickbooks/payments/*"_s),
        answer("GET", u"/quickbooks/payments/status"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // Open to any member with a company, with no payment right asked, as are the
                // gateways below.
                return _cardSandbox.status(requireCompany(call.session));
            }),
        answer("GET", u"/quickbooks/payments/gateways"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _cardSandbox.gateways(requireCompany(call.session));
            }),
        // Card money and saved cards; without the sandbox they are an outside service's.
        Row { "POST", u"/quickbooks/payments/charge"_s, need("payments.create"),
            sandboxed(_cardSandbox,
                [this](const SignedInCall &call, const PathMatch &) {
                    // A charge must come with a body. Its row names payments, invoices and orders
                    // as changed, as the charge of a saved card does.
                    return _cardSandbox.charge(
                        requireCompany(call.session), parseRequiredBody(call.request.body));
                }) }
            .takes(cardChargeBody())
            .changing(movingTheStage({ "payments", "invoices", "orders" })),
        Row { "POST", u"/quickbooks/payments/charge-saved"_s, need("payments.create"),
            sandboxed(_cardSandbox,
                [this](const SignedInCall &call, const PathMatch &) {
                    return _cardSandbox.chargeSaved(
                        requireCompany(call.session), parseRequiredBody(call.request.body));
                }) }
            .takes(savedCardChargeBody())
            .changing(movingTheStage({ "payments", "invoices", "orders" })),
        Row { "POST", u"/quickbooks/payments/refund/:charge"_s, need("payments.refund"),
            sandboxed(_cardSandbox,
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The charge is named by the path, so the body has only the amount to give,
                    // and that is optional.
                    return _cardSandbox.refund(requireCompany(call.session),
                        path.parameter(u"charge"_s), parseObjectBody(call.request.body));
                }) }
            .takes(BodyShape { optional("amount", FieldShape::money()) })
            // The charge's processor moves the money; the payment records it on its own route.
            .changing({}),
        Row { "POST", u"/quickbooks/payments/methods/card"_s, need("payments.create"),
            sandboxed(_cardSandbox,
                [this](const SignedInCall &call, const PathMatch &) {
                    // The card comes as a token; a body with the card's own data belongs to the
                    // card-direct route, which refuses it.
                    return _cardSandbox.saveCard(
                        requireCompany(call.session), parseRequiredBody(call.request.body));
                }) }
            .takes(BodyShape { optional("client_id", FieldShape::reference()),
                optional("card_token", FieldShape::text(255)),
                optional("set_as_default", FieldShape::boolean()) })
            .changing({ "payment-methods" }),
        Row { "POST", u"/quickbooks/payments/methods/card-direct"_s, need("payments.create"),
            sandboxed(_cardSandbox,
                [](const SignedInCall &, const PathMatch &) -> Response {
                    // Does not return; the declared Response only gives the handler the type that
                    // `sandboxed` is used with here.
                    CardSandbox::refuseCardDirect();
                }) }
            .takes(directCardBody())
            .changing({}),
        Row { "PUT", u"/quickbooks/payments/methods/:id/default"_s, need("payments.create"),
            sandboxed(_cardSandbox,
                [this](const SignedInCall &call, const PathMatch &path) {
                    // The id in the path is the saved card's, and the company goes along with it,
                    // as in the removal below.
                    return _cardSandbox.setDefault(requireCompany(call.session), requireId(path));
                }) }
            .takes(BodyShape::none())
            .changing({ "payment-methods" }),
        Row { "DELETE", u"/quickbooks/payments/methods/:id"_s, need("payments.create"),
            sandboxed(_cardSandbox,
                [this](const SignedInCall &call, const PathMatch &path) {
                    return _cardSandbox.removeMethod(requireCompany(call.session), requireId(path));
                }) }
            .takes(BodyShape::none())
            .changing({ "payment-methods" }),
        answer("GET", u"/quickbooks/payments/methods/:client"_s, need("payments.view"),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Here the last segment is a client's id, whereas PUT and DELETE on the same path
                // shape take a saved card's id. A segment that is no id answers not found.
                const auto client = parseId(path.parameter(u"client"_s));
                if (!client)
                    throw ApiError::notFound();
                return _cardSandbox.methods(requireCompany(call.session), *client);
            }),
    };
    // The company's QuickBooks and CompanyCam and each member's Google Calendar, played by the
    // stand-in, then the actions of those services that no service here plays (501, nothing
    // sent or stored), one by one. Any other path under them names nothing (404).
    std::vector<Row> unanswered = {
        Row { "POST", u"/clients/:id/quickbooks/import-history"_s, anyMember(),
            unreachable("QuickBooks") }
            .refusing(),
        Row { "POST", u"/projects/:id/quickbooks/import"_s, anyMember(), unreachable("QuickBooks") }
            .refusing(),
        Row { "POST", u"/invoices/:id/pull-quickbooks-payments"_s, anyMember(),
            unreachable("QuickBooks") }
            .refusing(),
        Row { "POST", u"/projects/:id/layout/ai-render"_s, anyMember(),
            unreachable("picture rendering") }
            .refusing(),
        Row { "POST", u"/projects/:id/layout/import/prokitchen"_s, anyMember(),
            unreachable("design-file import") }
            .refusing(),
        unknownAction(u"/quickbooks/*"_s),
        unknownAction(u"/geocoding/*"_s),
        unknownAction(u"/:records/:id/quickbooks/*"_s),
        unknownAction(u"/projects/:id/layout/ai-render/*"_s),
        unknownAction(u"/projects/:id/layout/import/*"_s),
    };
    // The order is part of the behaviour: the catch-all rows in the last table cover the same
    // paths as the accounting routes and the single refusals, so they must come after them. A new
    // route under these paths belongs before the catch-alls.
    return joinedTables(std::move(guards), accountingRoutes(), companyCamRoutes(),
        googleCalendarRoutes(), std::move(unanswered));
}

} // namespace backend
