#pragma once

#include "support/outside_program.h"

#include <QString>

namespace testsupport {

// Reads the RFC 5322 file at `path` with Python's `email` module, as a mail program would, and
// prints what it found as one JSON object: subject, from, reply_to (empty when none), to, cc (empty
// when none), type (the content type) and html (the decoded body).
ProgramRun readMailFile(const QString &path);

} // namespace testsupport
