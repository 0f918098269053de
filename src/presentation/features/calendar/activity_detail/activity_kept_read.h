#pragma once

#include "presentation/common/widgets/page/holder_area.h"

#include "state/async_value.h"

#include <functional>
#include <utility>

class QWidget;

/// Shows one read of the activity's page in `area`: what was read before stays when a later
/// read fails, as the activity itself does, so that the crew keeps working away from the server;
/// the loader, or the failure with its retry, stand only where nothing was read yet.
template <typename T>
void showActivityRead(HolderArea &area, const state::AsyncValue<T> &read,
    std::function<void()> retry, const std::function<QWidget *(const T &)> &build)
{
    if (read.hasValue())
        area.showContent(build(read.value()));
    else if (read.isLoading())
        area.showLoading();
    else
        area.showError(read.error(), std::move(retry));
}
