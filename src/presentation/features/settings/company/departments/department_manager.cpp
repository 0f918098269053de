/*
 * Forwards each department write to the datasource and awaits it, so that a failure can be logged
 * here under the operation's name before it goes on to the caller. Arguments are taken by value,
 * which keeps them alive in the coroutine while it is suspended.
 */
#include "presentation/features/settings/company/departments/department_manager.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"

using namespace Qt::StringLiterals;

namespace {

void logDepartmentFailure(const QString &operation, const std::exception_ptr &failure)
{
    debugLog(
        u"❌ [DepartmentManager] "_s + operation + u" failed: "_s + friendlyErrorMessage(failure));
}

} // namespace

DepartmentManager::DepartmentManager(std::shared_ptr<DepartmentDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

QCoro::Task<Department> DepartmentManager::create(DepartmentInput department)
{
    try {
        // The await has to stand inside the try: returning the task unawaited would let its
        // failure bypass the catch.
        co_return co_await _datasource->createDepartment(std::move(department));
    } catch (...) {
        logDepartmentFailure(u"create"_s, std::current_exception());
        // Rethrows the same exception, so the caller can still tell a failed write from a finished
        // one.
        throw;
    }
}

QCoro::Task<Department> DepartmentManager::update(QString id, DepartmentInput department)
{
    try {
        co_return co_await _datasource->updateDepartment(std::move(id), std::move(department));
    } catch (...) {
        logDepartmentFailure(u"update"_s, std::current_exception());
        throw;
    }
}

QCoro::Task<> DepartmentManager::remove(QString id)
{
    try {
        co_await _datasource->deleteDepartment(std::move(id));
    } catch (...) {
        logDepartmentFailure(u"delete"_s, std::current_exception());
        throw;
    }
}
