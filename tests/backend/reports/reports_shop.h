#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <functional>

namespace reportsshop {

using Json = nlohmann::ordered_json;

/// How a shop is written, whatever the client: `send` sends one request (a path under /api/v1)
/// as the company's owner and gives the reply's `data`, throwing when the stand-in refuses it
/// (the shop would be wrong); `setClock` makes a moment the stand-in's now (its --clock-file).
struct Writer {
    std::function<Json(const QByteArray &method, const QString &path, const Json &body)> send;
    std::function<void(const QDateTime &now)> setClock;
};

/// How much work a shop holds over its months.
struct ShopSize {
    int months = 14;
    int projects = 0;
    int invoices = 0;
};

/// Three jobs and six invoices a month: a shop an end-to-end test reads through.
ShopSize everydayShop();
/// 2,000 projects and 5,000 invoices: the shop the benchmarks read through.
ShopSize largeShop();

/// The currency one job in seven is quoted and billed in; the others are in US dollars.
inline constexpr const char *kSecondCurrency = "BRL";

/// Fills the owner's company with `size`'s months of work up to `lastDay`, each record written
/// on its own day by the stand-in's clock, which is left at noon of `lastDay`; the company's
/// time zone is set to `zone` first. The clock moves over months, so the stand-in must keep
/// the owner's session that long (`--session-idle-hours 87600 --session-lifetime-hours 87600`).
/// - Three salespeople (with accents in their names), and jobs of none; clients of a shop, two
///   of them exempt from tax; two tax rates; the payment methods.
/// - Projects spread evenly over the months on every stage of the board, the older ones further
///   on; each but the leads quoted (quantities above 1, fractional prices, a discount on some,
///   a revision on some), those past the quote accepted, with a commission for their
///   salesperson, some approved and paid.
/// - Invoices spread over the jobs in their order, some with a discount, one in seven jobs in
///   `kSecondCurrency`; a few drafts and cancelled ones; the older ones paid, some in part, the
///   recent ones open.
/// - Activities of each job: done, overdue, and planned ahead.
void fillShop(const Writer &writer, const ShopSize &size, QDate lastDay, const QTimeZone &zone);

} // namespace reportsshop
