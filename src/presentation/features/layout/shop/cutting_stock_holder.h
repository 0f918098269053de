#pragma once

#include "features/layout/domain/cut_stock.h"

#include "state/state.h"

#include <qcoro/qcorotask.h>

#include <optional>

// The boards every user of the signed-in user's company cuts from, as the company's shop
// settings hold them (the default stock while there is no company). Whatever unit a user reads
// lengths in, the cutting plan, the CNC sheets, the labels and the sheet count take these.
class CuttingStockHolder final : public state::AsyncNotifier<layout::CutStock> {
public:
    QCoro::Task<layout::CutStock> build() override;

    // Stores the stock's sheet, sending only the members that changed; none goes back to the
    // company's default board. A refused save leaves the stock as it was and throws.
    QCoro::Task<void> saveSheet(std::optional<layout::SheetSize> sheet);
};

inline const auto cuttingStockProvider = state::asyncNotifierProvider<CuttingStockHolder>();
