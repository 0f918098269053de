#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

namespace backend {

/// What a write to `pattern` changes when its row says nothing: the collection its path names,
/// where the program reads that collection under the same word (`/invoices/:id/send` changes
/// "invoices", `/clients/:id/contacts` "contacts", `/companies/:id/roles` "company"); nothing
/// for a path that does not start with such a collection.
std::vector<std::string> changedByDefault(const QString &pattern);

/// What a write changes that may move a project to another stage, as the company's rules move
/// it on the write's event: `also`, then the project and what the stage's automatic actions
/// write (activities, tasks, a contract sent, a deposit asked on the quote, the team's
/// notifications, the mails logged, a review request planned).
std::vector<std::string> movingTheStage(std::initializer_list<const char *> also);

} // namespace backend
