#pragma once

#include "body_cases.h"
#include "sales_fixture.h"

#include <memory>

namespace salestest {

/// A table of body cases that Ann sends to a shop kept for the run.
template <typename Suite> class ShopBodyTable : public backendtest::BodyTable<Suite> {
protected:
    static void SetUpTestSuite()
    {
        shop = &keptForTheRun(std::make_unique<SalesShop>());
        ShopBodyTable::backend = &shop->backend;
        ShopBodyTable::callers = { { QStringLiteral("ann"), shop->ann } };
    }

    static inline SalesShop *shop = nullptr;
};

} // namespace salestest
