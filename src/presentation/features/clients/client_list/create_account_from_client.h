#pragma once

#include "data/models/clients/client.h"
#include "data/models/clients/client_requests.h"

#include <qcoro/qcorotask.h>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A change of a client that sends only its name and the values a save must never blank (its
/// kind and dealer type); the caller adds what it changes.
[[nodiscard]] ClientUpdate clientPartialUpdate(const Client &client);

/// Opens the account form prefilled from the client; once an account is saved there, the client
/// joins it and `view`, while still shown, says so. Closing the form changes nothing.
QCoro::Task<> createAccountFromClient(QWidget *view, state::Scope &scope, Client client);
