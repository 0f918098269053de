#pragma once

#include "backend/server/commit_phase.h"

namespace backend {

class OrderFulfillment;
class Records;

/// What a manufacturer order's deliveries say of it, kept on the order by every write: once a
/// delivery leaves no box of the order due the order is delivered, and one that leaves boxes
/// due takes a delivered order back in transit; a claim on a missing box is resolved once a
/// later truck brought it. An order is not set delivered while its recorded deliveries leave
/// boxes due (422).
RecordRule deliveryRule(Records &records, OrderFulfillment &fulfillment);

} // namespace backend
