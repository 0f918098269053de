/*
 * Builds the accounting part of the HTTP route table, where each row pairs a method and path with
 * the right it needs, a handler, the body it takes and the resources it declares as changed. The
 * handlers hold little logic: they resolve the session's company, check that QuickBooks can be
 * used, then hand over to the sync, mapping, import, browse or report members of Api. Work that
 * needs a live authorization is wrapped in `running`, while the other rows under /quickbooks/ lean
 * on the wildcard check placed after status, auth-url and disconnect. Rows under /orders/,
 * /invoices/, /payments/ and the like lie outside that wildcard and carry their own checks.
 */
#include "backend/server/api.h"

#include "backend/accounting/quickbooks_bodies.h"
#include "backend/accounting/quickbooks_reports.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/fault_file.h"
#include "backend/server/json_text.h"
#include "backend/server/route_rows.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Three separate rights, with none implied by another here. The GET rows ask for the reading
// right, except auth-url, which begins a connection and so asks for the managing one. Sending a
// single order, invoice, payment or estimate asks for the exporting right.
const char *const kManageQuickBooks = "integrations.manage_quickbooks";
const char *const kExportQuickBooks = "integrations.export_quickbooks";
const char *const kReadQuickBooks = "reports.quickbooks";

// The company's QuickBooks as the faults file leaves it: reachable, or refused as the service
// refuses. A fault is never answered as a success.
void requireQuickBooksReachable(QuickBooksBooks &books, std::int64_t companyId)
{
    // The connection is asked for before the faults, so a company without one is told so even
    // while the service is also marked unreachable.
    books.requireConnection(companyId);
    const AccountingFaults faults = accountingFaults();
    // The faults are fetched anew on each call and tested in a fixed order: with both
    // `unreachable` and `rateLimited` set, the caller gets the 502 and not the 429.
    if (faults.unreachable)
        throw ApiError(502, "quickbooks_unreachable",
            "QuickBooks could not be reached; nothing was sent or changed.");
    if (faults.rateLimited)
        throw ApiError(
            429, "rate_limited", "QuickBooks takes no more requests for now; try again later.");
}

// A run changes the QuickBooks side: an authorization that ran out has to be renewed first (a
// 401 would end the user's own session instead).
void requireQuickBooksAuthorization()
{
    // Kept apart from the reachability check because some routes still answer with an expired
    // authorization: status reports the expiry, and the history, report and candidate rows never
    // ask about it.
    if (accountingFaults().expired)
        throw ApiError(409, "reauthorization_required",
            "The QuickBooks authorization has expired; connect to QuickBooks again.");
}

} // namespace

std::vector<Route<OpenCall>> Api::accountingOpenRoutes()
{
    // The consent object supplies its own rows. They are typed for OpenCall, not SignedInCall, so
    // they can't be merged into the list that accountingRoutes() builds.
    return _quickBooksConsent.routes();
}

std::vector<Route<SignedInCall>> Api::accountingRoutes()
{
    using Row = Route<SignedInCall>;
    // A run of the company's QuickBooks: reachable, authorized, then `run`.
    const auto running = [this](auto run) {
        // `run` is captured by value because the returned handler is stored in a row and called
        // long after accountingRoutes() has returned. `this` is captured as a pointer, so the Api
        // object has to outlive the rows. The same holds for the other handlers below.
        return [this, run](const SignedInCall &call, const PathMatch &path) {
            // The order decides which refusal a caller sees: no company first, then connection or
            // service trouble, then an expired authorization. `run` starts only when all three
            // pass, so it can begin changing records at once. It receives the company's id as its
            // third argument, which the handlers below name `id`; the id in the path is read
            // separately with requireId().
            const std::int64_t company = requireCompany(call.session);
            requireQuickBooksReachable(_quickBooksBooks, company);
            requireQuickBooksAuthorization();
            return run(call, path, company);
        };
    };
    // Shorthand for handlers that need the company but not the checks of `running`. It captures
    // nothing, so copying it into each handler costs nothing and leaves no reference to this
    // function's locals.
    const auto company = [](const SignedInCall &call) { return requireCompany(call.session); };
    // The order of this list carries meaning: the wildcard check further down is meant for the
    // rows after it, so a new row that must work without a connection belongs above it.
    std::vector<Row> rows = {
        answer("GET", u"/quickbooks/status"_s, need(kReadQuickBooks),
            [this](const SignedInCall &call, const PathMatch &) {
                // Looks the connection up instead of demanding it, because having none is an
                // ordinary state for this route: it is answered as a success with `connected`
                // false. An expired authorization is likewise reported in the status and not
                // thrown as a 409.
                const auto connection = _quickBooksBooks.connection(requireCompany(call.session));
                if (!connection)
                    return Response::ok(Json { { "connected", false },
                        { "message", "QuickBooks is not connected for this company." } });
                return Response::ok(
                    QuickBooksBooks::statusOf(*connection, accountingFaults().expired));
            }),
        answer("GET", u"/quickbooks/auth-url"_s, need(kManageQuickBooks).minting(),
            [this](const SignedInCall &call, const PathMatch &) {
                // Stands above the wildcard check because a company asks for this address before
                // it has a connection, or when its authorization has run out. Both the company and
                // the user are handed over, so the consent is begun for that pair.
                return _quickBooksConsent.authorizationUrl(
                    requireCompany(call.session), call.session.userId);
            }),
        Row { "POST", u"/quickbooks/disconnect"_s, need(kManageQuickBooks),
            [this](const SignedInCall &call, const PathMatch &) {
                // A plain Row, so the handler sends its own reply through `call.respond` where the
                // `answer` rows return a Response. It makes no reachability check, which lets a
                // company disconnect while QuickBooks is down.
                _quickBooksBooks.disconnect(requireCompany(call.session));
                return reply(call.respond, Response::ok(Json { { "connected", false } }));
            } }
            .takes(BodyShape::none())
            .changing({ "quickbooks-connection" }),
        // Every other path needs a connection the service answers on.
        checks(u"/quickbooks/*"_s,
            [this](const SignedInCall &call, const PathMatch &) {
                // Runs for the paths under /quickbooks/ and only throws or passes; it answers
                // nothing itself. Rows such as sync-history or tax-rates have no check of their
                // own and depend on this one. Those wrapped in `running` check again, since the
                // same wrapper also serves paths that this pattern does not match.
                requireQuickBooksReachable(_quickBooksBooks, requireCompany(call.session));
            }),
        answer("PUT", u"/quickbooks/settings"_s, need(kManageQuickBooks),
            [this](const SignedInCall &call, const PathMatch &) {
                const Json body = parseRequiredBody(call.request.body);
                // The body's shape only bounds the numbers, so an interval of 45 passes it, lying
                // between 15 and 1440, and is refused here because it is not in the offered list.
                // This has to come before updateSettings(), or the value would already be handed
                // on for storing.
                requireOfferedSettings(body);
                const std::int64_t id = requireCompany(call.session);
                return Response::ok(
                    QuickBooksBooks::statusOf(_quickBooksBooks.updateSettings(id, body), false));
            })
            .takes(quickBooksSettingsBody())
            .changing({ "quickbooks-connection" }),
        answer("POST", u"/quickbooks/sync-all"_s, need(kManageQuickBooks),
            running([this](const SignedInCall &, const PathMatch &, std::int64_t id) {
                // The resources declared below join those of the customer and product syncs and
                // add payments and document mappings. Whoever widens what a sync writes has to
                // extend these lists as well, here and on the narrower route.
                return _quickBooksSync.syncAll(id);
            }))
            .takes(BodyShape::none())
            .changing({ "clients", "quickbooks-customer-mappings", "catalog",
                "quickbooks-product-mappings", "payments", "quickbooks-document-mappings",
                "quickbooks-sync-history", "quickbooks-sync-summary", "quickbooks-connection" }),
        answer("POST", u"/quickbooks/sync-customers"_s, need(kManageQuickBooks),
            running([this](const SignedInCall &, const PathMatch &, std::int64_t id) {
                return _quickBooksSync.syncCustomers(id);
            }))
            .takes(BodyShape::none())
            .changing({ "clients", "quickbooks-customer-mappings", "quickbooks-sync-history",
                "quickbooks-sync-summary", "quickbooks-connection" }),
        answer("POST", u"/quickbooks/sync-products"_s, need(kManageQuickBooks),
            running([this](const SignedInCall &, const PathMatch &, std::int64_t id) {
                return _quickBooksSync.syncProducts(id);
            }))
            .takes(BodyShape::none())
            .changing({ "catalog", "quickbooks-product-mappings", "quickbooks-sync-history",
                "quickbooks-sync-summary", "quickbooks-connection" }),
        answer("POST", u"/quickbooks/import-updates"_s, need(kManageQuickBooks),
            running([this](const SignedInCall &, const PathMatch &, std::int64_t id) {
                // Declares the pending changes and not the clients: what is fetched waits for a
                // decision, and the clients are declared as changed only by the two approving
                // routes below.
                return _quickBooksSync.importUpdates(id);
            }))
            .takes(BodyShape::none())
            .changing({ "quickbooks-pending-changes", "quickbooks-connection" }),
        answer("GET", u"/quickbooks/sync-preview"_s, need(kReadQuickBooks),
            running([this](const SignedInCall &, const PathMatch &, std::int64_t id) {
                // A GET that still goes through `running`, so a preview is refused with the 409
                // when the authorization has expired, just as the run it previews would be.
                return _quickBooksSync.preview(id);
            })),
        answer("POST", u"/quickbooks/sync-execute"_s, need(kManageQuickBooks),
            running([this](const SignedInCall &call, const PathMatch &, std::int64_t id) {
                // Parsed once and used twice, for the check of rights and for the run, so both see
                // the same operations. The loop counts on `operations` being present, which the
                // shape declared below requires.
                const Json body = parseRequiredBody(call.request.body);
                // Exporting orders is a right of its own.
                for (const Json &operation : body["operations"]) {
                    // The route itself asks only for the managing right. For example,
                    // ["sync_products", "export_orders"] also needs the exporting right, while
                    // ["sync_products"] alone does not. The loop ends before execute() is called,
                    // so a mixed list that is refused has none of its operations run.
                    if (operation == "export_orders")
                        requirePermission(call.session, kExportQuickBooks);
                }
                return _quickBooksSync.execute(id, body);
            }))
            .takes(quickBooksExecuteBody())
            .changing({ "clients", "quickbooks-customer-mappings", "catalog",
                "quickbooks-product-mappings", "payments", "orders", "quickbooks-document-mappings",
                "quickbooks-export-queue", "quickbooks-sync-history", "quickbooks-sync-summary",
                "quickbooks-connection" }),
        answer("POST", u"/quickbooks/bulk-export"_s, need(kExportQuickBooks),
            running([this](const SignedInCall &call, const PathMatch &, std::int64_t id) {
                // Asks for the exporting right alone, so a user may send orders in bulk without
                // being allowed to manage the connection or its mappings.
                return _quickBooksSync.bulkExport(id, parseRequiredBody(call.request.body));
            }))
            .takes(quickBooksExportBody())
            .changing({ "orders", "quickbooks-document-mappings", "quickbooks-export-queue",
                "quickbooks-sync-history", "quickbooks-sync-summary" }),
        answer("POST", u"/quickbooks/retry/:id"_s, need(kExportQuickBooks),
            running([this](const SignedInCall &, const PathMatch &path, std::int64_t id) {
                // Two ids meet here: `id` is the company and requireId(path) is the entry of the
                // sync log to repeat. Both are integers, so swapping them would compile.
                return _quickBooksSync.retry(id, requireId(path));
            }))
            .takes(BodyShape::none())
            // The record of the log, of whichever kind, goes again.
            .changing({ "clients", "quickbooks-customer-mappings", "catalog",
                "quickbooks-product-mappings", "payments", "orders", "quickbooks-document-mappings",
                "quickbooks-export-queue", "quickbooks-sync-history", "quickbooks-sync-summary" }),
        answer("PUT", u"/quickbooks/customers/:id/sync"_s, need(kManageQuickBooks),
            running([this](const SignedInCall &, const PathMatch &path, std::int64_t id) {
                // Makes the same call as POST /clients/:id/quickbooks/sync near the end of the
                // table and declares the same resources; a change to one route belongs in the
                // other too.
                return _quickBooksSync.syncClient(id, requireId(path));
            }))
            .takes(BodyShape::none())
            .changing({ "quickbooks-customer-mappings", "quickbooks-sync-history",
                "quickbooks-sync-summary" }),
        answer("GET", u"/quickbooks/sync-history"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                // Not wrapped in `running`, as it starts no run: the wildcard check still asks for
                // a reachable connection, but an expired authorization does not hide the history.
                // The summary, export queue and pending changes follow the same pattern.
                return _quickBooksSync.history(company(call), call.request);
            }),
        answer("GET", u"/quickbooks/sync-summary"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _quickBooksSync.summary(company(call));
            }),
        answer("GET", u"/quickbooks/export-queue"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _quickBooksSync.exportQueue(company(call));
            }),
        answer("GET", u"/quickbooks/pending-changes"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _quickBooksSync.pendingChanges(company(call));
            }),
        answer("POST", u"/quickbooks/pending-changes/approve-all"_s, need(kManageQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                // This path cannot be mistaken for the single approval below: `approve-all` is the
                // last segment here, whereas the other has an id followed by `approve`.
                return _quickBooksSync.approveAll(company(call));
            })
            .takes(BodyShape::none())
            .changing({ "quickbooks-pending-changes", "clients" }),
        answer("POST", u"/quickbooks/pending-changes/:id/approve"_s, need(kManageQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &path) {
                // Approving declares the clients as changed along with the pending change, because
                // the accepted values land on them. Rejecting, the next row, declares only the
                // pending change.
                return _quickBooksSync.approve(company(call), requireId(path));
            })
            .takes(BodyShape::none())
            .changing({ "quickbooks-pending-changes", "clients" }),
        answer("POST", u"/quickbooks/pending-changes/:id/reject"_s, need(kManageQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &path) {
                return _quickBooksSync.reject(company(call), requireId(path));
            })
            .takes(BodyShape::none())
            .changing({ "quickbooks-pending-changes" }),
        answer("GET", u"/quickbooks/payment-methods"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _quickBooksMappings.paymentMethods(company(call));
            }),
        answer("GET", u"/quickbooks/tax-rates"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _quickBooksMappings.taxRates(company(call));
            }),
        answer("GET", u"/quickbooks/tax-codes"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _quickBooksMappings.taxCodes(company(call));
            }),
        answer("GET", u"/quickbooks/mappings/tax-categories"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _quickBooksMappings.taxCategories(company(call));
            }),
        answer("PUT", u"/quickbooks/mappings/tax-categories"_s, need(kManageQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                // The whole list of categories arrives in one body, unlike the other mappings,
                // which are created and removed one at a time by the rows added in the loop below.
                return _quickBooksMappings.setTaxCategories(
                    company(call), parseRequiredBody(call.request.body));
            })
            .takes(quickBooksTaxCategoriesBody())
            .changing({ "quickbooks-tax-category-mappings" }),
        answer("POST", u"/quickbooks/import-tax-codes"_s, need(kManageQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _quickBooksTaxImports.importTaxCodes(company(call));
            })
            .takes(BodyShape::none())
            // The categories show the codes they take as last imported.
            .changing({ "quickbooks-tax-codes", "quickbooks-tax-category-mappings" }),
        answer("POST", u"/quickbooks/import-tax-rates"_s, need(kManageQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                // Declares the company itself next to the links, as imported rates are kept with
                // the company's own settings; the payment methods imported by the next row have a
                // resource of their own.
                return _quickBooksTaxImports.importTaxRates(company(call));
            })
            .takes(BodyShape::none())
            .changing({ "company", "quickbooks-tax-rate-links" }),
        answer("POST", u"/quickbooks/import-payment-methods"_s, need(kManageQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return _quickBooksTaxImports.importPaymentMethods(company(call));
            })
            .takes(BodyShape::none())
            .changing({ "company-payment-methods", "quickbooks-payment-method-links" }),
        // Browsing the QuickBooks records, importing one, unlinking a customer.
        answer("GET", u"/quickbooks/browse/:entity"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &path) {
                // The entity is passed on as the raw path segment, without a check at this level,
                // so page() is where an unknown name has to be dealt with. The request goes along
                // for its query.
                return _quickBooksBrowse.page(
                    company(call), path.parameter(u"entity"_s), call.request);
            }),
        answer("POST", u"/quickbooks/import-customer"_s, need(kManageQuickBooks),
            [this](const SignedInCall &call, const PathMatch &) {
                // Importing creates a client, so the managing right is not enough: the user also
                // needs the right to create clients by hand. It is checked before the body is
                // parsed, so a user without it learns nothing about the body's faults.
                requirePermission(call.session, "crm.create_clients");
                return _quickBooksImports.importCustomer(
                    call.session, parseRequiredBody(call.request.body));
            })
            .takes(quickBooksCustomerImportBody())
            .changing({ "clients", "quickbooks-customer-mappings" }),
        answer("POST", u"/quickbooks/import-invoice"_s, need(kManageQuickBooks),
            [this](const SignedInCall &call, const PathMatch &) {
                // The same rule as for a customer: an imported invoice becomes an order here, as
                // the declared resources show, so the right to create orders is asked as well.
                requirePermission(call.session, "orders.create");
                return _quickBooksImports.importInvoice(
                    call.session, parseRequiredBody(call.request.body));
            })
            .takes(quickBooksInvoiceImportBody())
            .changing({ "orders", "quickbooks-document-mappings" }),
        answer("POST", u"/quickbooks/associate-project"_s, need(kManageQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                const Json body = parseRequiredBody(call.request.body);
                // The document's own edit asks its right: QuickBooks' alone moves no project.
                const std::string kind = body.is_object() ? textOf(body, "entity_type") : "";
                // The kind picks the right: "quote" asks for crm.edit_quotes, "invoice" for
                // invoices.edit, and whatever is left, which the body's shape narrows to
                // "payment", for payments.create. A new kind added to the shape would silently
                // fall into that last branch, so it needs its own case here.
                requirePermission(call.session,
                    kind == "quote"         ? "crm.edit_quotes"
                        : kind == "invoice" ? "invoices.edit"
                                            : "payments.create");
                return _quickBooksImports.associateProject(company(call), body);
            })
            .takes(quickBooksAssociateProjectBody())
            .changing({ "quotes", "invoices", "payments", "projects" }),
        // The reports of a range of days.
        answer("GET", u"/quickbooks/reports/profit-and-loss"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                // The report object is made for the one request over the shared books and holds
                // nothing between calls. The range of days is read from the request by the report
                // itself. None of the four report rows declares a changed resource, since they
                // only read.
                return Response::ok(
                    QuickBooksReports(_quickBooksBooks).profitAndLoss(company(call), call.request));
            }),
        answer("GET", u"/quickbooks/reports/balance-sheet"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return Response::ok(
                    QuickBooksReports(_quickBooksBooks).balanceSheet(company(call), call.request));
            }),
        answer("GET", u"/quickbooks/reports/cash-flow"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return Response::ok(
                    QuickBooksReports(_quickBooksBooks).cashFlow(company(call), call.request));
            }),
        answer("GET", u"/quickbooks/reports/financial-summary"_s, need(kReadQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &) {
                return Response::ok(QuickBooksReports(_quickBooksBooks)
                                        .financialSummary(company(call), call.request));
            }),
        answer("DELETE", u"/quickbooks/mappings/customers/by-qb-id/:id"_s, need(kManageQuickBooks),
            [this, company](const SignedInCall &call, const PathMatch &path) {
                return _quickBooksMappings.remove(company(call), u"customers"_s, requireId(path));
            })
            .takes(BodyShape::none())
            .changing({ "quickbooks-customer-mappings" }),
    };
    // Each kind of mapping gets the same three routes, so a kind added to
    // QuickBooksMappings::kinds() is served without a new row here. A kind whose path is
    // "customers" would give /quickbooks/mappings/customers for GET and POST, and the same with
    // /:id for DELETE.
    for (const QuickBooksMappings::Keys &kind : QuickBooksMappings::kinds()) {
        const QString list = u"/quickbooks/mappings/"_s + QString::fromLatin1(kind.path);
        // A copy of its own for the handlers to capture, so that they do not hold on to `kind`
        // once the loop has moved on.
        const QString path = QString::fromLatin1(kind.path);
        std::vector<std::string> changed { kind.resource };
        // `marked` may be null, for a kind whose mapping touches no second resource. Building a
        // std::string from a null pointer is undefined, so the test has to stay.
        if (kind.marked)
            changed.emplace_back(kind.marked);
        rows.push_back(answer("GET", list, need(kReadQuickBooks),
            [this, company, path](const SignedInCall &call, const PathMatch &) {
                return _quickBooksMappings.list(company(call), path);
            }));
        rows.push_back(answer("POST", list, need(kManageQuickBooks),
            [this, company, path](const SignedInCall &call, const PathMatch &) {
                // The body's shape comes from the kind's two keys, so the names checked by `takes`
                // and those belonging to the mapping cannot drift apart.
                return _quickBooksMappings.create(
                    company(call), path, parseRequiredBody(call.request.body));
            })
                           .takes(quickBooksMappingBody(kind.localKey, kind.pretendKey))
                           .changing(changed));
        // Creating and deleting share the `changed` list, because removing a mapping alters the
        // same resources as adding it. The path parameter is called `mapping` here, as `path` is
        // already the captured name of the kind.
        rows.push_back(answer("DELETE", list + u"/:id"_s, need(kManageQuickBooks),
            [this, company, path](const SignedInCall &call, const PathMatch &mapping) {
                return _quickBooksMappings.remove(company(call), path, requireId(mapping));
            })
                           .takes(BodyShape::none())
                           .changing(changed));
    }
    // A record's own QuickBooks export, answered as the record is read.
    const std::vector<std::string> orderExport { "orders", "quickbooks-document-mappings",
        "quickbooks-export-queue", "quickbooks-sync-history", "quickbooks-sync-summary" };
    // The first export and the retry differ only in their path and in the flag given to
    // exportOneOrder(), so one loop writes both rows. `retrying` is captured by value, which keeps
    // each handler's flag its own.
    for (const bool retrying : { false, true }) {
        const QString path
            = retrying ? u"/orders/:id/retry-quickbooks"_s : u"/orders/:id/export-quickbooks"_s;
        rows.push_back(answer("POST", path, need(kExportQuickBooks),
            running(
                [this, retrying](const SignedInCall &, const PathMatch &match, std::int64_t id) {
                    // A refusal keeps the order's mark and the failure's log.
                    if (const auto refused
                        = _quickBooksSync.exportOneOrder(id, requireId(match), retrying))
                        return refused->toResponse();
                    // Reached only when nothing was refused. The order is read again after the
                    // export, so the answer shows what the export has just written to it.
                    return _orders.read(id, requireId(match));
                }))
                           .takes(BodyShape::none())
                           .changing(orderExport));
    }
    rows.push_back(
        answer("POST", u"/invoices/:id/export-quickbooks"_s, need(kExportQuickBooks),
            running([this](const SignedInCall &, const PathMatch &path, std::int64_t id) {
                // The refusal comes back as a value instead of an exception and is turned into a
                // response here; an empty result means the export went through. The payment and
                // estimate routes below use the same contract.
                if (const auto refused = _quickBooksSync.exportOneInvoice(id, requireId(path)))
                    return refused->toResponse();
                return _invoices.read(id, requireId(path));
            }))
            .takes(BodyShape::none())
            .changing({ "invoices", "quickbooks-sync-history", "quickbooks-sync-summary" }));
    rows.push_back(answer("POST", u"/payments/:id/export-quickbooks"_s, need(kExportQuickBooks),
        running([this](const SignedInCall &, const PathMatch &path, std::int64_t id) {
            if (const auto refused = _quickBooksSync.exportOnePayment(id, requireId(path)))
                return refused->toResponse();
            // Payments and estimates are answered straight from the record store, looked up within
            // the company's scope, whereas orders and invoices go through the read() of their own
            // members.
            return Response::ok(requireRecord(_records, scopeOf(id, "payments"), requireId(path)));
        }))
                       .takes(BodyShape::none())
                       .changing({ "payments", "quickbooks-document-mappings",
                           "quickbooks-sync-history", "quickbooks-sync-summary" }));
    rows.push_back(
        answer("POST", u"/project-estimates/:id/export-quickbooks"_s, need(kExportQuickBooks),
            running([this](const SignedInCall &, const PathMatch &path, std::int64_t id) {
                // Estimates declare no document mappings and no export queue as changed, unlike
                // orders, only their own records and the sync's history and summary.
                if (const auto refused = _quickBooksSync.exportOneEstimate(id, requireId(path)))
                    return refused->toResponse();
                return Response::ok(
                    requireRecord(_records, scopeOf(id, "project-estimates"), requireId(path)));
            }))
            .takes(BodyShape::none())
            .changing(
                { "project-estimates", "quickbooks-sync-history", "quickbooks-sync-summary" }));
    // The QuickBooks payments a payment or an instalment may stand for, and the link of one to
    // an instalment: a payment of the instalment's invoice made of it, linked both ways.
    const auto offering = [this](auto clientOf) {
        // `clientOf` is the part that differs: given the company and the id in the path, it yields
        // the client whose payments to offer, or an empty optional. Unlike `running`, this wrapper
        // asks for no live authorization, so candidates can still be listed after it has expired.
        return [this, clientOf](const SignedInCall &call, const PathMatch &path) {
            const std::int64_t company = requireCompany(call.session);
            requireQuickBooksReachable(_quickBooksBooks, company);
            return _quickBooksPaymentLinks.candidates(company, clientOf(company, requireId(path)));
        };
    };
    rows.push_back(answer("GET", u"/payments/:id/quickbooks/candidate-payments"_s,
        need(kReadQuickBooks), offering([this](std::int64_t company, std::int64_t id) {
            // A missing payment ends the request through requireRecord(), but a payment without a
            // client does not: the empty id is passed on to candidates().
            return idOf(requireRecord(_records, scopeOf(company, "payments"), id), "client_id");
        })));
    rows.push_back(answer("GET", u"/installments/:id/quickbooks/candidate-payments"_s,
        need(kReadQuickBooks), offering([this](std::int64_t company, std::int64_t id) {
            // The client is found in two steps, from the instalment to its invoice and from there
            // to the client. For example, an instalment with invoice_id 40, where invoice 40 has
            // client_id 12, yields 12.
            const Json installment = requireRecord(_records, scopeOf(company, "installments"), id);
            const auto invoice = idOf(installment, "invoice_id");
            const auto found
                = invoice ? _records.find(scopeOf(company, "invoices"), *invoice) : std::nullopt;
            // Only the instalment is required to exist. With no invoice_id, or with an invoice
            // that is not found in the company's scope, the result is empty and not an error.
            return found ? idOf(*found, "client_id") : std::nullopt;
        })));
    rows.push_back(answer("POST", u"/installments/:id/quickbooks/link"_s, need(kManageQuickBooks),
        running([this](const SignedInCall &call, const PathMatch &path, std::int64_t id) {
            // Both rights are asked on top of the managing one, and before any record is read, so
            // a user lacking either learns nothing about the instalment.
            requirePermission(call.session, "payments.manage_plans");
            // The link records a payment, as a payment recorded by hand does.
            requirePermission(call.session, "payments.create");
            const Json installment
                = requireRecord(_records, scopeOf(id, "installments"), requireId(path));
            const auto invoice = idOf(installment, "invoice_id");
            const auto invoiced
                = invoice ? _records.find(scopeOf(id, "invoices"), *invoice) : std::nullopt;
            // Checked before the payment is created: if this throws, for instance because the
            // QuickBooks payment is already linked, nothing has been recorded yet. It is given the
            // client of the instalment's invoice, or an empty optional when there is none.
            const Json pretend
                = _quickBooksPaymentLinks.requireUnlinked(id, parseRequiredBody(call.request.body),
                    invoiced ? idOf(*invoiced, "client_id") : std::nullopt);
            // create() answers as a route would, so the new payment is taken out of the `data` of
            // its response body. The session is passed along so the payment is recorded under the
            // user who made the link.
            const Json payment = _payments
                                     .create(id,
                                         QuickBooksPaymentLinks::paymentOf(
                                             pretend, *idOf(installment, "invoice_id")),
                                         &call.session)
                                     .body["data"];
            // The two links need this order: both refer to the payment just created, first the one
            // between it and the QuickBooks payment, then the one from the instalment's plan by
            // payment["id"]. The plan's response is what the caller gets.
            _quickBooksPaymentLinks.link(id, pretend, payment);
            return _paymentPlans.link(
                id, requireId(path), Json { { "payment_id", payment["id"] } });
        }))
                       .takes(quickBooksInstallmentLinkBody())
                       .changing(movingTheStage(
                           { "invoices", "payments", "orders", "quickbooks-document-mappings" })));
    // A record's own QuickBooks sync.
    rows.push_back(answer("POST", u"/clients/:id/quickbooks/sync"_s, need(kManageQuickBooks),
        running([this](const SignedInCall &, const PathMatch &path, std::int64_t id) {
            return _quickBooksSync.syncClient(id, requireId(path));
        }))
                       .takes(BodyShape::none())
                       .changing({ "quickbooks-customer-mappings", "quickbooks-sync-history",
                           "quickbooks-sync-summary" }));
    rows.push_back(
        answer("POST", u"/projects/:id/quickbooks/sync"_s, need(kManageQuickBooks),
            running([this](const SignedInCall &call, const PathMatch &path, std::int64_t id) {
                // Which of the project's records are synced is named by `entity` in the body,
                // limited by the shape below to quotes, orders, invoices or payments. The project
                // alone does not decide it.
                return _quickBooksSync.syncProject(
                    id, requireId(path), parseRequiredBody(call.request.body));
            }))
            .takes(BodyShape { required(
                "entity", FieldShape::choice({ "quotes", "orders", "invoices", "payments" })) })
            .changing({ "orders", "quickbooks-document-mappings", "quickbooks-export-queue",
                "quickbooks-sync-history", "quickbooks-sync-summary" }));
    return rows;
}

} // namespace backend
