#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

// What an outside program printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program to its end (the tests' outside readers: qpdf, pdfinfo, ezdxf, assimp).
ProgramRun runProgram(const QString &program, const QStringList &arguments);

} // namespace testsupport
