#pragma once

#include "data/models/clients/device_contact.h"

#include <QList>

#include <qcoro/qcorotask.h>

// The platform's answer on the contacts permission; every status but `granted` refuses.
enum class ContactsPermissionStatus { granted, denied, permanentlyDenied };

/// The address book of the device the application runs on, and the permission to read it.
class DeviceContactsDataSource {
public:
    virtual ~DeviceContactsDataSource() = default;

    virtual QCoro::Task<ContactsPermissionStatus> checkPermission() = 0;
    virtual QCoro::Task<ContactsPermissionStatus> requestPermission() = 0;
    /// Every contact in the address book's order; `ContactsPermissionDeniedException` without
    /// the permission.
    virtual QCoro::Task<QList<DeviceContact>> fetchContacts() = 0;
    /// Opens the application's page of the system settings.
    virtual QCoro::Task<> openSettings() = 0;
};

/// A desktop keeps no address book the application may read: nothing refuses the permission,
/// and reading the contacts fails.
class DesktopContactsDataSource final : public DeviceContactsDataSource {
public:
    QCoro::Task<ContactsPermissionStatus> checkPermission() override;
    QCoro::Task<ContactsPermissionStatus> requestPermission() override;
    QCoro::Task<QList<DeviceContact>> fetchContacts() override;
    QCoro::Task<> openSettings() override;
};
