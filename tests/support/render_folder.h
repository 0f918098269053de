#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

namespace testsupport {

/// Where tests leave pictures of widgets for people to look at: build/ui-renders, made when
/// missing, the build folder being the first one above the test program that holds CMake's cache.
/// A program that lies in no build folder keeps its pictures in a temporary folder of its own,
/// left for people to open, and names it once on the error stream.
inline QString renderFolder()
{
    static const QString folder = [] {
        QDir dir(QCoreApplication::applicationDirPath());
        while (!dir.exists(QStringLiteral("CMakeCache.txt")))
            if (!dir.cdUp())
                break;
        if (dir.exists(QStringLiteral("CMakeCache.txt"))) {
            const QString inBuild = dir.filePath(QStringLiteral("ui-renders"));
            QDir().mkpath(inBuild);
            return inBuild;
        }
        QTemporaryDir own(QDir::temp().filePath(QStringLiteral("torvanel-ui-renders-XXXXXX")));
        own.setAutoRemove(false);
        if (!own.isValid()) {
            std::fprintf(stderr, "No folder for the pictures of this run: %s\n",
                qPrintable(own.errorString()));
            return QString();
        }
        std::fprintf(stderr, "The pictures of this run are in %s\n", qPrintable(own.path()));
        return own.path();
    }();
    return folder;
}

} // namespace testsupport
