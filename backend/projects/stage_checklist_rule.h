#pragma once

#include "backend/server/commit_phase.h"

namespace backend {

class Database;
class Records;

/// A project that comes to a stage, made there or moved there by any route, takes the items of
/// the checklist categories the company keeps on that stage into its own checklist: the ones it
/// lacks, so a project that comes back keeps what was ticked.
RecordRule stageChecklistRule(Database &db, Records &records);

} // namespace backend
