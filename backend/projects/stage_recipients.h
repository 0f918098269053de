#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

/// Who a stage's mails reach, as the move sends them and as its preview lists them.

/// The addresses a mail of the client goes to (a client notice, a "send_email" to the client,
/// a contract, a review request): the move's override of the action when it gives any `emails`,
/// else the action's `recipient_emails`, else the client's own address.
std::vector<std::string> clientMailAddresses(
    const Json &action, const Json &override, const Json &client);

/// Whether a "send_email" action mails members of the company rather than the client.
bool mailsMembers(const Json &action);

/// The addresses of the members a "send_email" action to members mails: the project's owner
/// (the member it is assigned to, else its salesperson, else `moverId`), the member it is
/// assigned to, or the members the action names; only members of the company with an address.
std::vector<std::string> memberMailAddresses(Database &db, std::int64_t companyId,
    const Json &project, const Json &action, std::int64_t moverId);

/// Refuses (422 on `field`) a list of addresses one mail of a stage may not go to, as a mail
/// sent by hand may not: an entry that is no address (a line break in it among them), or more
/// than kMostRecipients of them. Null or absent passes.
void checkMailAddresses(const Json &addresses, const std::string &field);

} // namespace backend
