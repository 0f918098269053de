#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace testsupport {

/// build/ui-renders, made when missing: where tests leave pictures of widgets for people to look
/// at. The build folder is the first one above the test program that holds CMake's cache.
inline QString renderFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    while (!dir.exists(QStringLiteral("CMakeCache.txt")) && dir.cdUp()) { }
    const QString folder = dir.filePath(QStringLiteral("ui-renders"));
    QDir().mkpath(folder);
    return folder;
}

} // namespace testsupport
