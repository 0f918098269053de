#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace testsupport {

/// A CSV file as shops' spreadsheets and other programs write them, with how Python's csv module
/// is told to read it back (testsupport::readPythonCsv): the files every reader of ours is held
/// to, the program's and the stand-in's alike.
struct CsvFileCase {
    const char *name;
    /// Python that writes the file's rows through `w` (testsupport::writePythonCsv), or nothing
    /// when `bytes` are the file.
    const char *writer;
    QByteArray bytes;
    /// Python's name of its encoding ("utf-8", "utf-8-sig", "utf-16", "utf-16-le", "cp1252").
    const char *encoding;
    char separator;
    /// The client fields the stand-in suggests for its columns, as JSON, when the case is one of
    /// headers a shop writes; null when it holds no header the case is about.
    const char *suggested = nullptr;
};

[[nodiscard]] const std::vector<CsvFileCase> &csvFileCases();

/// Writes the case's file at `path`; false when Python could not.
bool writeCsvFile(const CsvFileCase &c, const QString &path);

} // namespace testsupport
