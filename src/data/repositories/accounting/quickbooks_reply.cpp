/*
 * Turns a JSON value of unknown kind into a qint64. asInt reads numbers itself and sends the rest
 * through textOf and integerText, where whatever doesn't read as a whole number ends as 0.
 */
#include "data/repositories/accounting/quickbooks_reply.h"

#include "core/utils/json_qstring.h"

#include <QString>

#include <cmath>

using namespace Qt::StringLiterals;

namespace quickbooksreply {

namespace {

QString textOf(const Json &value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<QString>();
    // A boolean becomes "true" or "false" here, which integerText then turns into 0.
    return QString::fromStdString(value.dump());
}

qint64 integerText(QString text)
{
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.startsWith(u'-');
        text.remove(0, 1);
    }
    int base = 10;
    if (text.startsWith(u"0x"_s, Qt::CaseInsensitive)) {
        base = 16;
        text.remove(0, 2);
    }
    // toLongLong itself accepts a sign, so without this check "+-5" would read as -5 instead of 0.
    for (const QChar c : std::as_const(text)) {
        const bool decimal = c >= u'0' && c <= u'9';
        const bool hex = base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f';
        if (!decimal && !hex)
            return 0;
    }
    // Empty text passes the loop above, and this flag is what turns it into 0.
    bool ok = false;
    const qint64 magnitude = text.toLongLong(&ok, base);
    if (!ok)
        return 0;
    // " -0x1F " has by now become "1F" in base 16, which is 31, so the result is -31.
    return negative ? -magnitude : magnitude;
}

} // namespace

qint64 asInt(const Json &value)
{
    if (value.is_number_integer())
        return value.is_number_unsigned() ? qint64(value.get<quint64>()) : value.get<qint64>();
    if (value.is_number_float())
        return qint64(std::trunc(value.get<double>()));
    return integerText(textOf(value));
}

} // namespace quickbooksreply
