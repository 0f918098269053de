#pragma once

#include "backend/server/http_types.h"

namespace backend {

/// Refuses (422, naming each key path, such as `card.number` or `items.2.pan`) a write whose
/// body holds card data at any depth, JSON or form: a value written as a card number (13 to 19
/// digits, spaces or dashes between them, passing the Luhn check, as text or as a number) under
/// any key, or a key that names a card's number or security code (`card_number`, `cvc`, `cvv`,
/// `cvv2`, `security_code`). Cards go only to a gateway's tokeniser: the stand-in keeps, logs
/// and answers none.
void refuseCardData(const Request &request);

} // namespace backend
