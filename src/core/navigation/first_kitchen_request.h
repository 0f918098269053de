#pragma once

/// A one-shot request, raised by the dashboard link that starts a first kitchen and consumed by
/// the pipeline preview the dashboard shows.
void raiseFirstKitchenRequest();
/// Whether a request was raised since the last take and the board is still without projects;
/// takes it either way.
bool takeFirstKitchenRequest(bool boardHasProjects);
