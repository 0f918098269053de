#include "presentation/features/settings/quote_pdf/sample/pdf_font_family.h"

using namespace Qt::StringLiterals;

QString onScreenFontFamily(const QString &stored)
{
    const QString family = stored.toLower();
    if (family == u"times")
        return u"Times New Roman"_s;
    if (family == u"courier")
        return u"Courier New"_s;
    return u"Helvetica"_s;
}
