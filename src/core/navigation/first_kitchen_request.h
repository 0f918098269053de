#pragma once

/// A one-shot request, raised by the dashboard link that starts a first kitchen and consumed by
/// the project form that opens for it.
void raiseFirstKitchenRequest();
/// Whether a request was raised since the last take; takes it.
bool takeFirstKitchenRequest();
