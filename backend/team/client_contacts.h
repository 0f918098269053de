#pragma once

#include "backend/server/http_types.h"

namespace backend {

struct Session;

/// Whether the member may read clients' records, and with them how to reach a client.
bool seesClientContacts(const Session &session);

/// `body` with every client record embedded in it (a `client` object: on a project, an
/// activity, a route's stop) cut down to who the client is, its `id` and `name`, and the
/// `client_email` and `client_phone` copies emptied: what a member without the right to see
/// clients gets of them.
void keepClientsUnreachable(Json &body);

/// A client record cut down to who the client is (`id`, its names) and the language it reads:
/// what a mail or a preview made for a member without the right to see clients is filled from.
/// Null stays null.
Json clientNameOnly(const Json &client);

} // namespace backend
