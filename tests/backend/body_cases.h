#pragma once

#include "backend_process.h"

#include <QString>

#include <ostream>

namespace bodycasestest {

/// One write of a table of request bodies: what is sent, and the member it is refused for
/// (nullptr: the write is taken). A path's `{name}` stands for a record its table makes; the
/// witness, a path that a refused write leaves as it read, is the table's to choose when it is
/// not given.
struct BodyCase {
    const char *name;
    const char *method;
    const char *path;
    const char *body;
    const char *refused;
    const char *witness = nullptr;
};

void PrintTo(const BodyCase &c, std::ostream *out);

/// Sends `body`, the case's with its records filled in, to `path` as `token`: a write taken
/// answers 2xx; a refused one answers 422 naming the member, and `witness` (a path read before
/// and after it) reads as it did.
void expectTakenOrRefused(backendtest::BackendProcess &backend, const BodyCase &c,
    const QString &path, const QByteArray &body, const QString &token, const QString &witness);

} // namespace bodycasestest
