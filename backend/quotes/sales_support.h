#pragma once

#include "backend/server/body_shape.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "document_figures/document_figures.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

/// The helpers that quotes, orders and billing share: amounts, dates, ids, record look-ups
/// and document numbers.

/// An amount or count given as a JSON number or as numeric text, finite and below kMaxAmount
/// either way; nothing otherwise.
std::optional<double> numberOf(const Json &object, const char *key);
/// Whether `value` is a JSON number from zero up to (not including) kMaxAmount.
bool isAmount(const Json &value);
/// Refuses (422, keyed "line_items.2.qty") a body whose `line_items` hold a quantity, `qty` or
/// `quantity`, that is negative or no finite number below kMaxAmount; null is no quantity.
void requireLineQuantities(const Json &body);
/// The amount under `key`, zero when there is none.
double amountOf(const Json &object, const char *key);
/// Amounts are rounded to cents by the one rule of every document's money.
using documentfigures::roundedToCents;

/// A record id given as decimal text or as a whole number; nothing otherwise.
std::optional<std::int64_t> idOf(const Json &object, const char *key);
/// The id of a record read from the store.
std::int64_t recordId(const Json &record);
/// The text under `key`, empty when absent or not text.
std::string textOf(const Json &object, const char *key);
/// The currency a quote, order or invoice is written in; US dollars when it names none.
std::string currencyOf(const Json &document);
/// The text under `key`, null when absent or empty.
Json textOrNull(const Json &object, const char *key);
/// Whether `key` holds the JSON value true.
bool flagOf(const Json &object, const char *key);

/// Today's date in UTC as yyyy-MM-dd.
std::string todayText();
/// Whether `text` starts with a valid yyyy-MM-dd date.
bool isDateText(const std::string &text);

/// The job's value on the quote's project: the quote's total once it is accepted, none once its
/// acceptance is withdrawn. A quote of no project changes nothing.
void setProjectValue(Records &records, std::int64_t companyId, const Json &quote, bool accepted);

/// The top-level collection `name` of the company.
RecordScope scopeOf(std::int64_t companyId, const char *name);
/// The record of the company; 404 when it does not exist, was deleted or is another company's.
Json requireRecord(Records &records, const RecordScope &scope, std::int64_t id);
/// The quote as its list and page show it: with its project and the project's client, and the
/// account it is billed to as that account is now.
Json withQuoteRelations(Records &records, std::int64_t companyId, Json quote);
/// The invoice as its list and page show it: its project's name, code and stage as they are now,
/// none of them when it belongs to no project of the company.
Json withInvoiceProject(Records &records, std::int64_t companyId, Json invoice);
/// Every live record of a collection whose `key` holds the id `value`, oldest first.
std::vector<Json> recordsWhere(
    Records &records, const RecordScope &scope, const char *key, const std::string &value);

/// What a stored payment counts toward what is paid: its amount less what was refunded of it;
/// nothing for a pending or failed payment.
double netAmount(const Json &payment);
/// Orders records by the field a list's `sort` names ("due_date", or "-created_at" for the
/// newest first); numbers by value, texts as written, a record without the field last. Records
/// of equal fields keep their order.
void sortByField(std::vector<Json> &records, const QString &sort);
/// Whether an issued invoice with a balance left is past its due date on the day `today`
/// (YYYY-MM-DD).
bool isOverdueInvoice(const Json &invoice, const std::string &today);
/// The deposit a quote or an order asks for: its amount, else its percentage of its total.
double requiredDeposit(const Json &record);
/// The user's display name, empty when unknown.
std::string userName(Database &db, std::int64_t userId);
/// The user's account address, where replies to a mail they sent by hand may go.
std::string userEmail(Database &db, std::int64_t userId);

/// A numbered kind of document: "Q-2026-00001", "O-2026-0001", "INV-2026-0001", "PAY-2026-0001".
struct DocumentKind {
    const char *collection;
    const char *prefix;
    int width;
    const char *startKey; // the company's configured first number
};
inline constexpr DocumentKind kQuoteNumbers { "quotes", "Q-", 5, "quote_number_start" };
inline constexpr DocumentKind kOrderNumbers { "orders", "O-", 4, "order_number_start" };
inline constexpr DocumentKind kInvoiceNumbers { "invoices", "INV-", 4, "invoice_number_start" };
inline constexpr DocumentKind kPaymentNumbers { "payments", "PAY-", 4, "payment_number_start" };

struct DocumentNumber {
    std::int64_t sequence = 0;
    std::string text;
};
/// The next number of the company's documents of this year: one above the highest given this
/// year (deleted documents included, so a number is never given twice), and never below the
/// configured start. Runs inside the request's transaction, so two requests never share one.
DocumentNumber nextDocumentNumber(Database &db, std::int64_t companyId, const DocumentKind &kind);
/// The number that follows the company's documents of this year, whatever start is configured:
/// a start below it would be passed over.
std::int64_t nextNumberOfDocuments(Database &db, std::int64_t companyId, const DocumentKind &kind);

/// One page of `items` as the collections answer it: `page` and `per_page` from the query
/// (15 a page unless asked, at most 100), with `meta`.
Response pageOf(std::vector<Json> items, const Request &request);
/// The items of one page (counted from 1) with the paging reply's meta.
Response onePage(std::vector<Json> items, std::int64_t page, std::int64_t perPage);
/// A page already cut from a collection of `total` records, with the paging reply's meta.
Response cutPage(
    std::vector<Json> pageItems, std::int64_t total, std::int64_t page, std::int64_t perPage);

/// A 422 refusal with one field error.
ApiError refusal(const std::string &field, const std::string &message);
/// Refuses (422, keyed `body`) a change that names nothing to change: it is never answered as a
/// save.
void requireSomeChange(const Json &changes);

} // namespace backend
