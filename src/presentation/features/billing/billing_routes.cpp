#include "presentation/features/billing/billing_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/common/navigation/placeholder_page.h"
#include "presentation/features/billing/commissions/commission_report_screen.h"
#include "presentation/features/billing/invoice_editor/invoice_editor_screen.h"
#include "presentation/features/billing/invoice_list/invoices_list_screen.h"
#include "presentation/features/billing/invoice_page/invoice_detail_screen.h"
#include "presentation/features/billing/payment_plan/payment_plan_screen.h"

using namespace Qt::StringLiterals;
using routes::keyedPage;

std::vector<router::Route> billingRoutes(state::Container &container)
{
    state::Container *scope = &container;
    router::Route detail = keyedPage(pathBelow(routeids::invoices, routeids::invoiceDetail),
        routeids::invoiceDetail.name.toString(), [scope](const router::RouteState &state) {
            return new InvoiceDetailScreen(*scope,
                { .id = state.pathParameters.value(u"id"_s),
                    .embedded = state.queryParameters.value(u"embedded"_s) == u"1"_s });
        });
    const router::PageBuilder list = [scope](const router::RouteState &state) {
        const auto query = [&state](const QString &key) {
            const QString value = state.queryParameters.value(key);
            return value.isEmpty() ? std::nullopt : std::optional(value);
        };
        return new InvoicesListScreen(*scope,
            { .status = query(u"status"_s),
                .projectId = query(u"projectId"_s),
                .clientId = query(u"clientId"_s) });
    };
    const auto editor = [scope](std::optional<QString> invoiceId) {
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
    return { routes::withChildren(keyedPage(routeids::invoices, list, true), { std::move(detail) }),
        routes::page(routeids::invoiceCreate, editor(std::nullopt)),
        keyedPage(routeids::invoiceEdit, editor(u"id"_s)),
        keyedPage(routeids::paymentPlan,
            [scope](const router::RouteState &state) {
                return new PaymentPlanScreen(*scope, state.pathParameters.value(u"invoiceId"_s));
            }),
        routes::page(routeids::commissions,
            [scope](const router::RouteState &) { return new CommissionReportScreen(*scope); }) };
}
