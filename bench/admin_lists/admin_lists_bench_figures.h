#pragma once

/// Runs of each figure, of which the median and the 95th percentile are reported.
inline constexpr int kRuns = 20;

// Each prints its figures against their budgets; the application object exists.
void reportFeedPollFigures();
void reportAuditScrollFigures();
void reportTrashTabFigures();
