/*
 * Derives an order's purchase-order label and, from that same label, the base and full name of its
 * export files.
 */
#include "presentation/features/orders/fulfillment/purchase_order_names.h"

#include "data/models/quotes/fulfillment.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString poLabel(const FulfillmentOrder &order)
{
    // The word boundary requires the mark to end at the O, so "PO12" does not match and becomes
    // "PO PO12".
    static const QRegularExpression poMark(
        u"^P\\.?O\\b"_s, QRegularExpression::CaseInsensitiveOption);
    const QString given
        = (order.dealerPo ? *order.dealerPo : order.number.value_or(QString())).trimmed();
    return poMark.match(given).hasMatch() ? given : u"PO "_s + given;
}

QString poFileBase(const QString &label)
{
    static const QRegularExpression outside(u"[^A-Za-z0-9_-]+"_s);
    QString base = label;
    return base.replace(outside, u"-"_s);
}

QString poFileName(const FulfillmentOrder &order, const QString &format)
{
    return poFileBase(poLabel(order)) + u'.' + format;
}
