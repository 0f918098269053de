/*
 * Builds the names for a run of copies, either by counting on from the digits that end the base
 * name or by appending " 2", " 3" and so on. The digits stay text throughout, which preserves
 * leading zeros.
 */
#include "core/utils/numbers/unit_names.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Adds one to a text of decimal digits, so a number of any length counts on without overflow.
QString incremented(QString digits)
{
    // Trailing nines turn to zero and carry left: "09" becomes "10".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != u'9') {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    // Reached when all digits were nines, so "99" grows to "100".
    return u'1' + digits;
}

} // namespace

QStringList unitNames(const QString &base, int count)
{
    const QString trimmed = base.trimmed();
    if (count <= 1)
        return { trimmed };
    // The lazy prefix leaves all the trailing digits to the second group; a greedy one would take
    // the 0 of "09" as well.
    static const QRegularExpression trailingNumber(u"^(.*?)([0-9]+)$"_s);
    const QRegularExpressionMatch match = trailingNumber.match(trimmed);
    QStringList names;
    if (!match.hasMatch()) {
        names.append(trimmed);
        for (int i = 2; i <= count; ++i)
            names.append(trimmed + u' ' + QString::number(i));
        return names;
    }
    const QString prefix = match.captured(1);
    QString digits = match.captured(2);
    for (int i = 0; i < count; ++i) {
        names.append(prefix + digits);
        digits = incremented(digits);
    }
    return names;
}
