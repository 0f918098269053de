#pragma once

#include "state/paged_list.h"

#include <QList>

#include <nlohmann/json.hpp>

#include <functional>

/// One page of an operators' list as `AdminDataSource` hands it on: the rows under `data`, read
/// by `readRow` in the order received (an absent list is empty), and the paging beside them
/// (page 1 of 1 when the reply does not say).
template <typename T>
state::Page<T> adminPageOf(const nlohmann::ordered_json &reply, int requestedPage,
    const std::function<T(const nlohmann::ordered_json &)> &readRow)
{
    state::Page<T> page;
    const auto rows = reply.find("data");
    if (rows != reply.end() && rows->is_array()) {
        for (const auto &row : *rows)
            page.items.append(readRow(row));
    }
    const auto number = [&reply](const char *key, int fallback) {
        const auto found = reply.find(key);
        return found != reply.end() && found->is_number_integer() ? found->get<int>() : fallback;
    };
    page.currentPage = number("current_page", requestedPage);
    page.lastPage = number("last_page", 1);
    page.total = number("total", static_cast<int>(page.items.size()));
    return page;
}
