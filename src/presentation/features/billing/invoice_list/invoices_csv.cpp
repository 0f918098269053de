/*
 * Turns invoices into CSV bytes: invoicesCsv writes the header line and adds one rowOf line per
 * invoice, then encodes the whole as UTF-8. Texts go through quoted, numbers through amount and
 * dates through day, so that each kind of cell has one form.
 */
#include "presentation/features/billing/invoice_list/invoices_csv.h"

#include "core/utils/csv_text.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace invoicescsv {
namespace {

// The text is first passed through csvSafeText, then its quotes are doubled and it is wrapped in
// quotes, so commas and line breaks stay within the cell. A text such as 5" pipe is written as
// "5"" pipe".
QString quoted(const QString &text)
{
    QString doubled = csvSafeText(text);
    doubled.replace(u"\""_s, u"\"\""_s);
    return u'"' + doubled + u'"';
}

QString quoted(const std::optional<QString> &text)
{
    return quoted(text.value_or(QString()));
}

QString amount(double value)
{
    // Never "-0.00": a value that rounds to zero is written as zero.
    const QString written = QString::number(value, 'f', 2);
    // A value of -0.004, for instance a rest left by floating point sums, would otherwise be
    // written with a minus sign.
    return written == u"-0.00"_s ? u"0.00"_s : written;
}

QString day(const DateTime &value)
{
    return value.toIsoDate();
}

// The statuses as the application names them, not as the backend sends them.
QString statusName(InvoiceStatus status)
{
    switch (status) {
    case InvoiceStatus::Draft:
        return u"draft"_s;
    case InvoiceStatus::Sent:
        return u"sent"_s;
    case InvoiceStatus::PartiallyPaid:
        return u"partiallyPaid"_s;
    case InvoiceStatus::Paid:
        return u"paid"_s;
    case InvoiceStatus::Overdue:
        return u"overdue"_s;
    case InvoiceStatus::Cancelled:
        return u"cancelled"_s;
    }
    // Reached only by a value outside the enumerators; the cell is then empty.
    return {};
}

QString projectOf(const Invoice &invoice)
{
    QStringList parts;
    if (invoice.projectCode && !invoice.projectCode->isEmpty())
        parts.append(*invoice.projectCode);
    if (invoice.projectName && !invoice.projectName->isEmpty())
        parts.append(*invoice.projectName);
    return parts.join(u' ');
}

QString stageOf(const Invoice &invoice)
{
    // The stage itself wins over the stored label, which serves when there is no stage or its name
    // is empty.
    if (invoice.projectKanbanStage && !invoice.projectKanbanStage->name.isEmpty())
        return invoice.projectKanbanStage->name;
    return invoice.projectStageLabel.value_or(QString());
}

QString rowOf(const Invoice &invoice)
{
    // Sixteen cells whose order must match the headers the caller passes; nothing here compares
    // the two.
    const QStringList cells { quoted(invoice.invoiceNumber), day(invoice.issueDate),
        day(invoice.dueDate), quoted(invoice.clientName), quoted(invoice.accountName),
        quoted(projectOf(invoice)), quoted(stageOf(invoice)), quoted(invoice.salespersonName),
        quoted(statusName(invoice.status)), amount(invoice.subtotal),
        amount(invoice.discountAmount), amount(invoice.tax), amount(invoice.total),
        amount(invoice.totalPaid), amount(paidExcludingTax(invoice)),
        amount(invoice.balanceDue()) };
    return cells.join(u',') + u'\n';
}

} // namespace
} // namespace invoicescsv

double paidExcludingTax(const Invoice &invoice)
{
    // Keeps the division below from a zero total, and gives zero for a negative one.
    if (invoice.total <= 0)
        return 0;
    // With a total of 110 of which 10 is tax, a payment of 55 counts as 55 * 100 / 110 = 50.
    return invoice.totalPaid * (invoice.total - invoice.tax) / invoice.total;
}

QByteArray invoicesCsv(const QList<Invoice> &invoices, const QStringList &headers)
{
    QStringList headerCells;
    for (const QString &header : headers)
        headerCells.append(invoicescsv::quoted(header));
    // The byte order mark lets spreadsheet programs recognise the file as UTF-8, so that accented
    // letters are read correctly.
    QString text = QChar(0xFEFF) + headerCells.join(u',') + u'\n';
    for (const Invoice &invoice : invoices)
        text += invoicescsv::rowOf(invoice);
    return text.toUtf8();
}

QString invoicesCsvFileName(const QDateTime &now)
{
    return u"invoices_"_s + now.toLocalTime().toString(u"yyyyMMdd_HHmm"_s) + u".csv"_s;
}
