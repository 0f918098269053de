#pragma once

#include "data/models/clients/account.h"
#include "data/models/clients/client.h"
#include "data/models/projects/project.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whom the project is to be for: a client or a business account.
struct ProjectClientChoice {
    std::optional<Client> client;
    std::optional<Account> account;
};

/// Asks whom the project is for: the client selector with clients, business accounts and the
/// creation of a client (preset with the project's account); in change mode with issued
/// documents, the note that those stay with the previous client. None when cancelled.
QCoro::Task<std::optional<ProjectClientChoice>> askProjectClient(
    QWidget *context, state::Scope &scope, Project project, bool issuedDocuments);
