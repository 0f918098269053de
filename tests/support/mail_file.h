#pragma once

#include "support/outside_program.h"

#include <QList>
#include <QString>

namespace testsupport {

// Reads the RFC 5322 file at `path` with Python's `email` module, as a mail program would, and
// prints what it found as one JSON object: subject, from, reply_to (empty when none), to, cc,
// type (the content type), html (the decoded HTML body) and attachments (each file's file_name,
// type, size, whether it is a PDF and, for a PDF, its text as pdftotext -layout reads it and its
// fonts as pdffonts lists them).
ProgramRun readMailFile(const QString &path);

} // namespace testsupport

namespace testsupport {

// A message of the stand-in's outbox: its subject and its HTML.
struct OutboxMail {
    QString subject;
    QString html;
};

// Each message to `recipient` in the outbox folder `folder` (the stand-in's mails of a company
// without a mail server), oldest first: where the links and codes it sends are read, since its
// log keeps them masked. An empty `recipient` takes every message.
QList<OutboxMail> mailsTo(const QString &folder, const QString &recipient);

} // namespace testsupport
