/*
 * Splits the application's version into version and build number and joins them again.
 */
#include "core/utils/app_info.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString AppInfo::fullVersion() const
{
    return buildNumber.isEmpty() ? version : version + u'+' + buildNumber;
}

void AppInfo::load()
{
    // The package version may carry the build number as "1.2.3+45".
    const QString package = QCoreApplication::applicationVersion();
    const qsizetype plus = package.indexOf(u'+');
    version = plus < 0 ? package : package.left(plus);
    // Without a plus the build number is cleared, so a repeated load() keeps no old one.
    buildNumber = plus < 0 ? QString() : package.mid(plus + 1);
    device = QVariantMap { { u"os"_s, u"windows"_s } };
}
