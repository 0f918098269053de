#include "presentation/features/integrations/quickbooks/browse/sheets/invoice_order_match.h"

#include "document_figures/document_figures.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace invoicematch {

namespace {

documentfigures::Cents totalDistance(const Order &order, double invoiceTotal)
{
    return std::abs(documentfigures::toCents(order.total) - documentfigures::toCents(invoiceTotal));
}

} // namespace

QString orderNameForMatching(const Order &order)
{
    // A blank name names nobody: it is skipped, never matched.
    for (const std::optional<QString> *name :
        { &order.leadName, &order.name, &order.accountName }) {
        if (*name && !(*name)->trimmed().isEmpty())
            return (*name)->toLower();
    }
    return {};
}

bool isNameMatch(const Order &order, const QString &customerName)
{
    // A blank customer names nobody either: every name with a space in it holds a blank.
    if (customerName.trimmed().isEmpty())
        return false;
    const QString name = orderNameForMatching(order);
    return !name.isEmpty() && (name.contains(customerName) || customerName.contains(name));
}

bool isAmountClose(const Order &order, double invoiceTotal)
{
    const documentfigures::Cents invoice = documentfigures::toCents(invoiceTotal);
    return invoice > 0 && totalDistance(order, invoiceTotal) * 20 < invoice;
}

QList<Order> orderedForInvoice(
    QList<Order> orders, const QString &customerName, double invoiceTotal)
{
    // Each order's place worked out once: not a match first, then the distance of its total.
    std::vector<std::pair<std::pair<bool, documentfigures::Cents>, qsizetype>> places;
    places.reserve(orders.size());
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const Order &order = orders.at(i);
        places.push_back(
            { { !isNameMatch(order, customerName), totalDistance(order, invoiceTotal) }, i });
    }
    std::stable_sort(places.begin(), places.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Order> ordered;
    ordered.reserve(orders.size());
    for (const auto &place : places)
        ordered.append(std::move(orders[place.second]));
    return ordered;
}

} // namespace invoicematch
