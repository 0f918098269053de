#pragma once

#include "backend/server/http_types.h"

#include <cstdint>

namespace backend {

class Database;
class Outbox;
class Records;

/// The client's receipt of a card charge: the company's "payment received" mail (its own
/// template, else the default in the client's language), with the card's last digits, what the
/// card was charged and, of it, the card fee. Nothing goes to a client without an e-mail
/// address; the mail leaves once the charge's write has committed.
void mailCardReceipt(Database &db, Records &records, Outbox &outbox, std::int64_t companyId,
    const Json &payment, const Json &charge);

} // namespace backend
