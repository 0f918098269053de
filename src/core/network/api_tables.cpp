#include "core/network/api_tables.h"

#include <utility>

namespace {

std::vector<ApiTable> &registeredTables()
{
    static std::vector<ApiTable> tables;
    return tables;
}

} // namespace

void ApiTables::add(ApiTable table)
{
    registeredTables().push_back(std::move(table));
}

const std::vector<ApiTable> &ApiTables::all()
{
    return registeredTables();
}

QStringList ApiTables::changedBy(const QString &path)
{
    const QStringList segments = path.section(u'?', 0, 0).split(u'/', Qt::SkipEmptyParts);
    // Two rows may name one path by two names (a client's cards, and one card): what either
    // says its write changes, the write changes.
    QList<bool> bestFit;
    QStringList changes;
    for (const ApiTable &table : registeredTables()) {
        for (const ApiRow *row : table.rows) {
            const QList<bool> fit = row->fit(segments);
            if (fit.isEmpty() || fit < bestFit)
                continue;
            if (bestFit < fit) {
                bestFit = fit;
                changes.clear();
            }
            for (const QString &resource : row->changes) {
                if (!changes.contains(resource))
                    changes.append(resource);
            }
        }
    }
    return changes;
}

ApiTableRegistration::ApiTableRegistration(
    const QString &area, std::initializer_list<const ApiRow *> rows)
{
    ApiTables::add({ area, rows });
}
