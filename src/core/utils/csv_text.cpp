#include "core/utils/csv_text.h"

using namespace Qt::StringLiterals;

QString csvSafeText(const QString &text)
{
    static const QString formulaStarts = u"=+-@\t\r"_s;
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return u'\'' + text;
    return text;
}
