#pragma once

namespace catalogue {

// The shop's unit system, which the catalog-quote hints follow: one flag for the whole
// application, set whenever the signed-in user's settings are known, read on the UI thread.
bool isMetricShop();
void setMetricShop(bool metric);

} // namespace catalogue
