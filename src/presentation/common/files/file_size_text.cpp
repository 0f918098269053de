/*
 * Turns a byte count into a short text by dividing by 1024 until the value fits its unit.
 */
#include "presentation/common/files/file_size_text.h"

#include "l10n/app_localizations.h"

#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

QString fileSizeText(qint64 bytes, const AppLocalizations &l10n)
{
    if (bytes < 1024)
        return QString::number(bytes) + u" B"_s;
    static const QStringList kUnits { u"KB"_s, u"MB"_s, u"GB"_s };
    double value = double(bytes) / 1024;
    qsizetype unit = 0;
    // Stops at the last unit, so 2048 GB stays "2048.0 GB" in English, without a group separator.
    while (value >= 1024 && unit < kUnits.size() - 1) {
        value /= 1024;
        ++unit;
    }
    QLocale locale(l10n.languageCode());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 1) + u' ' + kUnits.at(unit);
}
