/*
 * Builds the billing routes, each pairing a route id with a closure that reads the navigation
 * state and makes a new screen. Ids come from path parameters, filters from query parameters, and
 * the quick payment's quote from the navigation's extra value. For an optional field an empty
 * parameter and a missing one both become no value, so the screens need not tell them apart. The
 * closures run later, when a page is opened, and work on the one container given to billingRoutes.
 */
#include "presentation/features/billing/billing_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_arguments.h"
#include "core/router/route_kinds.h"
#include "core/router/workspace_page_rules.h"
#include "presentation/features/billing/card_payment/card_payment_screen.h"
#include "presentation/features/billing/commissions/commission_report_screen.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_screen.h"
#include "presentation/features/billing/invoice_list/invoices_list_screen.h"
#include "presentation/features/billing/invoice_page/invoice_detail_screen.h"
#include "presentation/features/billing/payment_detail/payment_detail_screen.h"
#include "presentation/features/billing/payment_plan/payment_plan_screen.h"
#include "presentation/features/billing/payment_recording/payment_screen.h"
#include "presentation/features/billing/payments_list/payments_list_screen.h"
#include "presentation/features/billing/quick_payment/quick_payment_screen.h"

using namespace Qt::StringLiterals;
using routes::keyedPage;

std::vector<router::Route> billingRoutes(state::Container &container)
{
    // A pointer copied into each closure: they outlive this call, and the container is neither
    // copied nor owned by them.
    state::Container *scope = &container;
    // The path is made from the parent's id and its own, since withChildren hangs this route under
    // the invoices list at the end of the function.
    router::Route detail = keyedPage(pathBelow(routeids::invoices, routeids::invoiceDetail),
        routeids::invoiceDetail.name.toString(), [scope](const router::RouteState &state) {
            // Only the exact text 1 turns embedded on: embedded=true, or no such parameter, gives
            // false.
            return new InvoiceDetailScreen(*scope,
                { .id = state.pathParameters.value(u"id"_s),
                    .embedded = state.queryParameters.value(u"embedded"_s) == u"1"_s });
        });
    const router::PageBuilder list = [scope](const router::RouteState &state) {
        // A missing key reads as an empty string, so an empty status and no status both mean no
        // filter, while status=paid gives paid.
        const auto query = [&state](const QString &key) {
            const QString value = state.queryParameters.value(key);
            return value.isEmpty() ? std::nullopt : std::optional(value);
        };
        return new InvoicesListScreen(*scope,
            { .status = query(u"status"_s),
                .projectId = query(u"projectId"_s),
                .clientId = query(u"clientId"_s) });
    };
    // Makes the page builder for both creating and editing an invoice. Only whether the argument
    // is set matters: with a value, the id is read from the path at each opening; with nullopt,
    // the editor gets no invoice id.
    const auto editor = [scope](std::optional<QString> invoiceId) {
        // Captures invoiceId by copy, because the returned closure lives on after editor has
        // returned.
        return [scope, invoiceId](const router::RouteState &state) {
            const auto query = [&state](const QString &key) {
                const QString value = state.queryParameters.value(key);
                return value.isEmpty() ? std::nullopt : std::optional(value);
            };
            InvoiceEditorRoute route { .invoiceId
                = invoiceId ? std::optional(state.pathParameters.value(u"id"_s)) : std::nullopt,
                .orderId = query(u"orderId"_s),
                .clientId = query(u"clientId"_s),
                .projectId = query(u"projectId"_s) };
            return new InvoiceEditorScreen(*scope, std::move(route));
        };
    };
    const router::PageBuilder payments = [scope](const router::RouteState &state) {
        const QString status = state.queryParameters.value(u"status"_s);
        return new PaymentsListScreen(
            *scope, status.isEmpty() ? std::nullopt : std::optional(status));
    };
    const router::PageBuilder paymentPage = [scope](const router::RouteState &state) {
        return new PaymentDetailScreen(*scope, state.pathParameters.value(u"paymentId"_s));
    };
    // One page per invoice and instalment: opened for another instalment, the form starts anew.
    const router::PageBuilder payment = [scope](const router::RouteState &state) {
        // The instalment is optional, unlike the invoice, which is part of the path. Without it
        // the screen gets the invoice alone.
        const QString installment = state.queryParameters.value(u"installmentId"_s);
        return new PaymentScreen(*scope,
            { .invoiceId = state.pathParameters.value(u"invoiceId"_s),
                .installmentId
                = installment.isEmpty() ? std::nullopt : std::optional(installment) });
    };
    // The quote a receipt is for comes as the navigation's extra map; anything else is none.
    const router::PageBuilder quick = [scope](const router::RouteState &state) {
        // The type is tested before converting. With the empty map both lookups below give empty
        // text, so the screen opens with no quote id and an empty label.
        const QVariantMap extra
            = state.extra.typeId() == QMetaType::QVariantMap ? state.extra.toMap() : QVariantMap();
        const QString quoteId = extra.value(u"quote_id"_s).toString();
        return new QuickPaymentScreen(*scope,
            { .quoteId = quoteId.isEmpty() ? std::nullopt : std::optional(quoteId),
                .quoteLabel = extra.value(u"quote_label"_s).toString() });
    };
    // The route sends an incomplete request to the payments list before the page is made.
    const router::PageBuilder charge = [scope](const router::RouteState &state) {
        const QString description = state.queryParameters.value(u"description"_s);
        // The 0 fills in only when chargeAmountOf finds no amount in the address;
        // chargeRequestPage, wrapped around this route below, deals with such requests earlier.
        return new QbPaymentScreen(*scope,
            { .amount = chargeAmountOf(state.uri).value_or(0),
                .clientId = state.queryParameters.value(u"clientId"_s),
                .projectId = state.queryParameters.value(u"projectId"_s),
                .description = description.isEmpty() ? std::nullopt : std::optional(description) });
    };
    return { routes::withChildren(keyedPage(routeids::invoices, list, true), { std::move(detail) }),
        keyedPage(routeids::paymentDetail, paymentPage),
        keyedPage(routeids::payments, payments, true),
        routes::page(routeids::invoiceCreate, editor(std::nullopt)),
        keyedPage(routeids::invoiceEdit, editor(u"id"_s)),
        keyedPage(routeids::payment, payment, true), routes::page(routeids::quickPayment, quick),
        pagerules::chargeRequestPage(routes::page(routeids::paymentCharge, charge)),
        keyedPage(routeids::paymentPlan,
            [scope](const router::RouteState &state) {
                return new PaymentPlanScreen(*scope, state.pathParameters.value(u"invoiceId"_s));
            }),
        routes::page(routeids::commissions,
            [scope](const router::RouteState &) { return new CommissionReportScreen(*scope); }) };
}
