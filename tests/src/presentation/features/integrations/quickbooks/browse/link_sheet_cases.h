#pragma once

#include "data/models/clients/client.h"
#include "data/models/quotes/order.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_entity_sheet.h"

#include <QList>
#include <QStringList>

#include <optional>

// A shop's clients, quotes and orders as the link sheets' tests offer them.
namespace browsesheetstest {

using namespace Qt::StringLiterals;

inline Client client(const char *id, const QString &name, std::optional<QString> email,
    std::optional<QString> phone, std::optional<QString> city,
    std::optional<QString> quickBooksId = std::nullopt)
{
    Client made;
    made.id = QString::fromLatin1(id);
    made.name = name;
    made.email = std::move(email);
    made.phone = std::move(phone);
    made.city = std::move(city);
    made.quickbooksCustomerId = std::move(quickBooksId);
    return made;
}

inline const QList<Client> kClients {
    client("c1", u"Maple Street Kitchens"_s, u"orders@maplestreet.com"_s, u"503-555-0142"_s,
        u"Portland"_s),
    client("c2", u"Harbor Cabinet Co"_s, u"hello@harborcabinet.com"_s, std::nullopt, u"Salem"_s,
        u"58"_s),
    client("c3", u"Birch & Oak Remodeling"_s, std::nullopt, u"971-555-0199"_s, std::nullopt, u""_s),
    client("c4", u"Lakeside Renovations"_s, u""_s, std::nullopt, u"Lake Oswego"_s),
    client("c5", u"Cedar Millwork"_s, std::nullopt, std::nullopt, std::nullopt),
};

struct QuoteRow {
    QString number;
    QString status;
    bool linked;
};

inline const QList<QuoteRow> kQuotes { { u"Q-1041"_s, u"$1250.00 • accepted"_s, false },
    { u"Q-1042"_s, u"$860.40 • sent"_s, true }, { u"Q-2007"_s, u"$3120.00 • draft"_s, false } };

inline LinkEntityRows quoteRows(QStringList *queries)
{
    return { .count = int(kQuotes.size()),
        .title = [](int i) { return kQuotes.at(i).number; },
        .subtitle = [](int i) { return kQuotes.at(i).status; },
        .matches =
            [queries](int i, const QString &query) {
                *queries << query;
                return kQuotes.at(i).number.toLower().contains(query);
            },
        .isLinked = [](int i) { return kQuotes.at(i).linked; },
        .linkedLabel = [](int) { return u"Linked"_s; } };
}

inline Order order(const char *id, double total, std::optional<QString> leadName = std::nullopt,
    std::optional<QString> name = std::nullopt, std::optional<QString> accountName = std::nullopt)
{
    Order made;
    made.id = QString::fromLatin1(id);
    made.total = total;
    made.leadName = std::move(leadName);
    made.name = std::move(name);
    made.accountName = std::move(accountName);
    return made;
}

inline Order numbered(Order order, const char *number)
{
    order.number = QString::fromLatin1(number);
    return order;
}

inline QList<Order> shopOrders()
{
    QList<Order> orders {
        numbered(order("o1", 1234.50, u"Harbor Cabinets LLC"_s, u"Kitchen remodel"_s), "A-1203"),
        numbered(order("o2", 1180.00, u"Maple Street Kitchens"_s), "A-1188"),
        numbered(order("o3", 2100.00, std::nullopt, std::nullopt, u"Harbor Cabinets"_s), "A-1207"),
        numbered(order("o4", 1234.50), "A-1211"),
        numbered(order("o5", 150.50, u"Oak Hill"_s, u"Oak Hill"_s), "A-1190")
    };
    orders[0].paymentStatus = OrderPaymentStatus::Partial;
    orders[2].quickbooksId = u"131"_s;
    return orders;
}

} // namespace browsesheetstest
