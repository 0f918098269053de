/*
 * Converts the result of comparing local records with QuickBooks, and a customer's list of
 * QuickBooks documents, to and from JSON, text and hashes. Each of the five record types has its
 * own field table, which its four conversion functions share. The two outer records are built from
 * the smaller ones, and QbOnlyRow serves both of them, so a change to its table shows in the
 * reconciliation and in the customer's documents. Two small helpers at the end interpret a row's
 * severity and entity name.
 */
#include "data/models/accounting/qb_reconciliation.h"

#include "data/models/billing/billing_read.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The return type is deduced from the body, so each table function has to stand above the
// functions that use it.
const auto &reconciliationCountsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QbReconciliationCounts;
    // The three counts are read as sent and are not recounted from the rows, so a list filtered
    // later no longer has to agree with them.
    static const auto fields
        = describe("QbReconciliationCounts", field("in_sync", &R::inSync, readIntOr, 0),
            field("warning", &R::warning, readIntOr, 0), field("error", &R::error, readIntOr, 0));
    return fields;
}

const auto &reconciliationRowFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QbReconciliationRow;
    // The entity and local_id entries are given no fallback, unlike local_number, status, severity
    // and direction. The local amount is a plain number ending in zero, while the local balance
    // and both QuickBooks figures are optional, so a missing figure can be told from a real 0.
    // Those three also use a different number rule, keptAsZero, from the amount's records; keep
    // each entry with its own rule. A row that takes the severity fallback "in_sync" counts as
    // matching in matches().
    static const auto fields = describe("QbReconciliationRow",
        field("entity", &R::entity, readString), field("local_id", &R::localId, readIdText),
        field("local_number", &R::localNumber, readStringOr, QString()),
        lenientField("local_amount", &R::localAmount, readLenientRealOrZero, numbers::records),
        lenientField("local_balance", &R::localBalance, readLenientReal, numbers::keptAsZero),
        field("quickbooks_id", &R::quickbooksId, readOptionalIdText),
        field("quickbooks_doc_number", &R::quickbooksDocNumber, readOptionalString),
        lenientField(
            "quickbooks_amount", &R::quickbooksAmount, readLenientReal, numbers::keptAsZero),
        lenientField(
            "quickbooks_balance", &R::quickbooksBalance, readLenientReal, numbers::keptAsZero),
        field("status", &R::status, readStringOr, u"in_sync"_s),
        field("severity", &R::severity, readStringOr, u"in_sync"_s),
        field("direction", &R::direction, readStringOr, u"unchanged"_s),
        field("detail", &R::detail, readOptionalObject));
    return fields;
}

const auto &qbOnlyRowFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QbOnlyRow;
    // The QuickBooks id is the required one here and the local id is optional, the reverse of
    // QbReconciliationRow, because such a row may have no local record. The transaction date is
    // read as text and not parsed, so code that sorts or compares by date has to convert it first.
    // The amount and balance follow the same split as in the reconciliation rows: a plain number
    // and an optional one.
    static const auto fields = describe("QbOnlyRow", field("qb_entity", &R::qbEntity, readString),
        field("quickbooks_id", &R::quickbooksId, readIdText),
        field("doc_number", &R::docNumber, readOptionalString),
        field("txn_date", &R::txnDate, readOptionalString),
        lenientField("amount", &R::amount, readLenientRealOrZero, numbers::records),
        lenientField("balance", &R::balance, readLenientReal, numbers::keptAsZero),
        field("status", &R::status, readOptionalString),
        field("voided", &R::voided, readBoolOr, false),
        field("in_app", &R::inApp, readBoolOr, false),
        field("local_entity", &R::localEntity, readOptionalString),
        field("local_id", &R::localId, readOptionalIdText),
        field("local_number", &R::localNumber, readOptionalString));
    return fields;
}

const auto &reconciliationFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QbReconciliation;
    // The nested records are named as template arguments, so the shape of counts, rows and
    // quickbooks_only is decided by the tables above, not here. The connected and unreachable
    // flags are separate entries: an empty list alone does not say whether nothing differed or
    // QuickBooks could not be asked.
    static const auto fields
        = describe("QbReconciliation", field("connected", &R::connected, readBoolOr, false),
            field("checked_at", &R::checkedAt, readOptionalDateTime),
            field("quickbooks_unreachable", &R::quickbooksUnreachable, readBoolOr, false),
            field("counts", &R::counts, readRecordOrDefault<QbReconciliationCounts>),
            field("rows", &R::rows, readRecordList<QbReconciliationRow>),
            field("quickbooks_only", &R::quickbooksOnly, readRecordList<QbOnlyRow>));
    return fields;
}

const auto &customerDocsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QbCustomerDocs;
    // The documents use the same row type as quickbooks_only. As above, look at the three flags
    // before taking an empty list to mean that the customer has no documents.
    static const auto fields
        = describe("QbCustomerDocs", field("connected", &R::connected, readBoolOr, false),
            field("client_linked", &R::clientLinked, readBoolOr, false),
            field("quickbooks_unreachable", &R::quickbooksUnreachable, readBoolOr, false),
            field("documents", &R::documents, readRecordList<QbOnlyRow>));
    return fields;
}

} // namespace

QbReconciliationCounts QbReconciliationCounts::fromJson(const Json &json)
{
    return billingread::readNamed(json, reconciliationCountsFields());
}

Json QbReconciliationCounts::toJson() const
{
    return recordfields::writeFields(*this, reconciliationCountsFields());
}

QString QbReconciliationCounts::toText() const
{
    return recordfields::textFields(*this, reconciliationCountsFields());
}

// The hash goes through the same table as the JSON, so a field added to the struct but not to the
// table still affects equality but not the hash. The other four overloads work the same way.
std::size_t qHash(const QbReconciliationCounts &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, reconciliationCountsFields());
}

QbReconciliationRow QbReconciliationRow::fromJson(const Json &json)
{
    return billingread::readNamed(json, reconciliationRowFields());
}

Json QbReconciliationRow::toJson() const
{
    return recordfields::writeFields(*this, reconciliationRowFields());
}

QString QbReconciliationRow::toText() const
{
    return recordfields::textFields(*this, reconciliationRowFields());
}

std::size_t qHash(const QbReconciliationRow &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, reconciliationRowFields());
}

QbOnlyRow QbOnlyRow::fromJson(const Json &json)
{
    return billingread::readNamed(json, qbOnlyRowFields());
}

Json QbOnlyRow::toJson() const
{
    return recordfields::writeFields(*this, qbOnlyRowFields());
}

QString QbOnlyRow::toText() const
{
    return recordfields::textFields(*this, qbOnlyRowFields());
}

std::size_t qHash(const QbOnlyRow &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, qbOnlyRowFields());
}

QbReconciliation QbReconciliation::fromJson(const Json &json)
{
    return billingread::readNamed(json, reconciliationFields());
}

Json QbReconciliation::toJson() const
{
    return recordfields::writeFields(*this, reconciliationFields());
}

QString QbReconciliation::toText() const
{
    return recordfields::textFields(*this, reconciliationFields());
}

std::size_t qHash(const QbReconciliation &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, reconciliationFields());
}

QbCustomerDocs QbCustomerDocs::fromJson(const Json &json)
{
    return billingread::readNamed(json, customerDocsFields());
}

Json QbCustomerDocs::toJson() const
{
    return recordfields::writeFields(*this, customerDocsFields());
}

QString QbCustomerDocs::toText() const
{
    return recordfields::textFields(*this, customerDocsFields());
}

std::size_t qHash(const QbCustomerDocs &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, customerDocsFields());
}

bool QbReconciliationRow::matches() const
{
    // Judges by severity alone and ignores status. The comparison is exact and case-sensitive, so
    // "warning" and "In_Sync" both give false.
    return severity == u"in_sync"_s;
}

QString QbOnlyRow::importEntity() const
{
    // Changes case only: "Invoice" becomes "invoice", and "SalesReceipt" becomes "salesreceipt"
    // with no separator added. QString's toLower does not depend on the user's locale, so the
    // result is the same on every machine.
    return qbEntity.toLower();
}
