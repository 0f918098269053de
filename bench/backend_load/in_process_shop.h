#pragma once

#include "backend/server/api.h"

#include <QByteArray>
#include <QString>

namespace backendload {

/// The stand-in's routes over a data folder in this process, called without HTTP between: every
/// row a call writes is one the routes write.
class InProcessShop {
public:
    explicit InProcessShop(const QString &folder);

    /// The answer's body to `method` on `path` (below /api/v1, with its query) sent with `body`
    /// (none when null); a refused call ends the program, since what follows would stand on a
    /// wrong shop.
    backend::Json call(const QByteArray &method, const QString &path, const backend::Json &body);
    /// The answer's `data`, as `call`.
    backend::Json send(const QByteArray &method, const QString &path, const backend::Json &body);
    /// The id of the record that a POST of `body` to `path` made.
    QString created(const QString &path, const backend::Json &body);

    QByteArray token; // the session the calls are sent with; none before signing in
    int requests = 0; // how many calls were sent

private:
    backend::Api _api;
};

} // namespace backendload
