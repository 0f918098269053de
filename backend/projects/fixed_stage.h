#pragma once

#include "backend/server/records.h"

#include <cstdint>
#include <string>

namespace backend {

/// The fixed stage (lead, design, quoted, approved, production, installation, completed,
/// cancelled, lost) a project standing in the company's kanban stage `stage` holds in its own
/// `stage` field: the stage's slug when it is one of them; "completed" for a final stage of the
/// company's own and "cancelled" for a cancelled one; else the last working fixed stage before it
/// on the company's board ("approved" for a field measure after Approved, "installation" for an
/// invoice after Installation, never a closing one), "lead" when none is before it.
std::string fixedStageOf(Records &records, std::int64_t companyId, const Json &stage);

/// Makes a project's write keep its `stage` field on its kanban stage: a write of `stage` alone
/// moves it to the kanban stage of that slug when the company has one, and a write of a kanban
/// stage sets the fixed stage it stands for.
void keepStageOnBoard(Records &records, std::int64_t companyId, Json &changes);

} // namespace backend
