#pragma once

#include "support/outside_program.h"

#include <QString>

namespace testsupport {

/// Writes the file at `path` as a spreadsheet saves a CSV, through Python's csv module: `rows` is
/// Python that calls `w.writerow`, `w` a writer of `separator` over the file in `encoding`.
ProgramRun writePythonCsv(
    const QString &path, const char *encoding, char separator, const char *rows);

/// The file at `path` as Python's csv module reads it in `encoding` with `separator`: a JSON list
/// of the records that hold anything, each `[row, cells]` with the row a spreadsheet gives it
/// (the place among all the records, blank ones too), or each an object of header to cell when
/// `byHeader`.
ProgramRun readPythonCsv(const QString &path, const char *encoding, char separator, bool byHeader);

} // namespace testsupport
