/*
 * Stands in for an address book on the desktop: the permission is granted without asking, so a
 * caller passes that step and meets the failure on fetching.
 */
#include "data/datasources/clients/device_contacts_datasource.h"

#include "core/errors/app_exception.h"
#include "core/utils/debug_log.h"

using namespace Qt::StringLiterals;

QCoro::Task<ContactsPermissionStatus> DesktopContactsDataSource::checkPermission()
{
    co_return ContactsPermissionStatus::granted;
}

QCoro::Task<ContactsPermissionStatus> DesktopContactsDataSource::requestPermission()
{
    co_return ContactsPermissionStatus::granted;
}

QCoro::Task<QList<DeviceContact>> DesktopContactsDataSource::fetchContacts()
{
    const AppException failure(u"This computer has no address book to read contacts from"_s);
    debugLog(u"Error fetching contacts: "_s + failure.message());
    throw failure;
    // This statement makes the function a coroutine, so the exception is kept in the task and
    // surfaces when awaited.
    co_return {};
}

QCoro::Task<> DesktopContactsDataSource::openSettings()
{
    co_return;
}
