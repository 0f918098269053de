/*
 * Loads the cutting stock from the company's shop settings and saves a changed sheet into them.
 * After a save the state is taken from the settings that come back, not from the values sent.
 */
#include "presentation/features/layout/shop/cutting_stock_holder.h"

#include "data/models/company/shop_settings.h"
#include "data/repositories/company/settings_repository.h"
#include "presentation/common/settings/settings_section_holder.h"

#include <nlohmann/json.hpp>

QCoro::Task<layout::CutStock> CuttingStockHolder::build()
{
    state::Ref &ref = this->ref();
    const std::optional<QString> companyId = settingssection::watchCompany(ref);
    if (!companyId)
        co_return layout::CutStock {};
    const auto settings = settingssection::watchSettings(ref);
    const ShopSettings shop = co_await settings->getShopSettings(*companyId);
    co_return shop.cuttingStock;
}

QCoro::Task<void> CuttingStockHolder::saveSheet(std::optional<layout::SheetSize> sheet)
{
    const std::optional<QString> companyId = settingssection::readCompany(this->ref());
    const state::AsyncValue<layout::CutStock> before = state();
    // Until the stock has loaded there is nothing to compare the new sheet with, so the call ends
    // without saving.
    if (!companyId || !before.hasValue())
        co_return;
    nlohmann::ordered_json changes = nlohmann::ordered_json::object();
    if (!sheet) {
        // Null replaces the whole member, not just one of its fields.
        changes["cuttingStock"] = nullptr;
    } else {
        layout::CutStock after = before.value();
        after.sheet = *sheet;
        nlohmann::ordered_json members = cutStockChanges(before.value(), after);
        // Choosing the same sheet again sends no request.
        if (members.empty())
            co_return;
        changes["cuttingStock"] = std::move(members);
    }
    const auto settings = settingssection::readSettings(this->ref());
    auto saving = settings->updateShopSettings(*companyId, std::move(changes));
    const ShopSettings stored = co_await std::move(saving);
    // Skipped when the holder went away during the wait; a failed save throws before this line.
    if (mounted())
        setData(stored.cuttingStock);
}
