/*
 * Passes department writes to the data source and hands back the department it returns. Each write
 * follows one pattern: look up the data source, start the request, await it, and on any exception
 * log through failed and throw again.
 */
#include "presentation/common/team/department_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "data/datasources/company/department_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

// Only writes the log line; the caller's catch block has to rethrow, or the failure would look
// like success.
void failed(const QString &operation, const std::exception_ptr &failure)
{
    debugLog(
        u"❌ [DepartmentManager] "_s + operation + u" failed: "_s + friendlyErrorMessage(failure));
}

} // namespace

QCoro::Task<DepartmentActionsIdle> DepartmentManager::build()
{
    co_return DepartmentActionsIdle {};
}

QCoro::Task<Department> DepartmentManager::create(DepartmentInput department)
{
    // The provider lookup is inside the try as well, so a failure there is logged like a failed
    // request.
    try {
        const auto datasource = read(departmentDatasourceProvider);
        auto creating = datasource->createDepartment(std::move(department));
        Department created = co_await std::move(creating);
        co_return created;
    } catch (...) {
        failed(u"create"_s, std::current_exception());
        // A bare throw passes on the exception being handled with its type unchanged, so callers
        // can still tell failures apart.
        throw;
    }
}

QCoro::Task<Department> DepartmentManager::update(QString id, DepartmentInput department)
{
    try {
        const auto datasource = read(departmentDatasourceProvider);
        auto updating = datasource->updateDepartment(std::move(id), std::move(department));
        Department updated = co_await std::move(updating);
        co_return updated;
    } catch (...) {
        failed(u"update"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> DepartmentManager::remove(QString id)
{
    try {
        const auto datasource = read(departmentDatasourceProvider);
        auto removing = datasource->deleteDepartment(std::move(id));
        co_await std::move(removing);
    } catch (...) {
        failed(u"delete"_s, std::current_exception());
        throw;
    }
}
