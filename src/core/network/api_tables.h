#pragma once

#include "core/network/api_row.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

/// One table of the program's API: the rows of one data area.
struct ApiTable {
    QString area;
    std::vector<const ApiRow *> rows;
};

/// The program's API tables. Each area registers its table when its file is loaded, as the
/// layers above the network know the areas and the network knows none of them; the change
/// notices and the check against the backend read every row through here.
class ApiTables {
public:
    static void add(ApiTable table);
    [[nodiscard]] static const std::vector<ApiTable> &all();

    /// The resources a successful write to `path` (relative to the client's base URL, a query
    /// perhaps after it, as the change notices carry it) changed: those of the row whose
    /// template it fills, the one naming its first differing segment where several do; none
    /// for a path of no row.
    [[nodiscard]] static QStringList changedBy(const QString &path);
};

/// Registers an area's table when the registering file is loaded:
/// `const ApiTableRegistration kRegistered(u"billing"_s, { &billingapi::invoices, ... });`
class ApiTableRegistration {
public:
    ApiTableRegistration(const QString &area, std::initializer_list<const ApiRow *> rows);
};
