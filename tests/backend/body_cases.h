#pragma once

#include "backend_process.h"

#include <QString>

#include <functional>
#include <ostream>

namespace backendtest {

/// One request of a table of bodies: taken as a shop writes it, or refused naming a member.
struct BodyCase {
    const char *name;
    const char *method;
    const char *path;
    // `{name}` in the path or the body stands for a record the table makes for this case alone;
    // `{5MB}` in the body for five megabytes of text.
    const char *body;
    const char *refused; // nullptr: taken
    // A path that a refused write leaves as it read; the table's to choose when not given.
    const char *witness = nullptr;
};

void PrintTo(const BodyCase &c, std::ostream *out);

/// Makes the record a case's `{name}` stands for and gives its id.
using RecordMaker = std::function<QString(const QString &name)>;

/// Sends the case as the user of `token` and checks that its body is taken (2xx) or refused with
/// 422 naming the member.
void expectTakenOrRefused(
    BackendProcess &backend, const QString &token, const BodyCase &c, const RecordMaker &make);

/// Sends `body`, the case's with its records filled in, to `path` as `token`: a write taken
/// answers 2xx; a refused one answers 422 naming the member, and `witness` (a path read before
/// and after it) reads as it did.
void expectTakenOrRefused(BackendProcess &backend, const BodyCase &c, const QString &path,
    const QByteArray &body, const QString &token, const QString &witness);

} // namespace backendtest
