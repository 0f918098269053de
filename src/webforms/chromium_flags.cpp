/*
 * Adds the flags this process needs to those already in QTWEBENGINE_CHROMIUM_FLAGS and writes the
 * result back, so a second call adds nothing.
 */
#include "webforms/chromium_flags.h"

#include <QGuiApplication>
#include <QStringList>

#include <unistd.h>

using namespace Qt::StringLiterals;

QString chromiumFlagsFor(const QString &given, bool runningAsRoot, const QString &platformName)
{
    QStringList flags = given.split(u' ', Qt::SkipEmptyParts);
    const auto add = [&flags](const QString &flag) {
        // Whole entries are compared: a user's own `--disable-gpu` is not doubled under offscreen.
        if (!flags.contains(flag))
            flags.append(flag);
    };
    if (runningAsRoot)
        add(u"--no-sandbox"_s);
    if (platformName == u"offscreen"_s || platformName == u"minimal"_s)
        add(u"--disable-gpu"_s);
    return flags.join(u' ');
}

void applyChromiumFlags()
{
    // The platform name is empty until a QGuiApplication exists, and `--disable-gpu` would then be
    // left out.
    const QString flags = chromiumFlagsFor(qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"),
        geteuid() == 0, QGuiApplication::platformName());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.toUtf8());
}
