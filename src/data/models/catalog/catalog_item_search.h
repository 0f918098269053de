#pragma once

#include <QString>

#include <optional>

// What a search of a line's items asks for; `query` is sent only when it is not empty.
struct CatalogItemSearch {
    std::optional<QString> query;
    std::optional<QString> kind;
    int perPage = 50;
};
