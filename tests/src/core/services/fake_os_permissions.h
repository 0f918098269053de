#pragma once

#include "core/services/os_permissions.h"

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <stdexcept>

/// The operating system's permission facility as a test tells it to answer, counting what it
/// was asked. `holdLocationRequest` keeps a location request waiting until it is cleared.
class FakeOsPermissions final : public OsPermissions {
public:
    LocationPermission location = LocationPermission::denied;
    LocationPermission locationAfterRequest = LocationPermission::whileInUse;
    bool serviceEnabled = true;
    bool settingsOpen = true;
    bool failLocationCheck = false;
    bool failLocationRequest = false;
    bool holdLocationRequest = false;
    /// Empty: the desktop's answer, no push-messaging client.
    std::optional<bool> notificationAuthorization;
    /// The notification set-up: fails, succeeds, or never ends.
    enum class SetUp { fails, succeeds, hangs } notificationSetUp = SetUp::fails;

    int locationRequests = 0;
    int settingsOpened = 0;
    int notificationRequests = 0;

    QCoro::Task<LocationPermission> checkLocationPermission() override
    {
        if (failLocationCheck)
            throw std::runtime_error("location facility broken");
        co_return location;
    }

    QCoro::Task<LocationPermission> requestLocationPermission() override
    {
        ++locationRequests;
        while (holdLocationRequest)
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        if (failLocationRequest)
            throw std::runtime_error("location facility broken");
        location = locationAfterRequest;
        co_return location;
    }

    QCoro::Task<> withdrawLocationPermission() override
    {
        location = LocationPermission::denied;
        co_return;
    }

    QCoro::Task<bool> isLocationServiceEnabled() override { co_return serviceEnabled; }

    QCoro::Task<bool> openLocationServiceSettings() override
    {
        ++settingsOpened;
        co_return settingsOpen;
    }

    QCoro::Task<bool> readNotificationAuthorization() override
    {
        if (!notificationAuthorization)
            throw std::runtime_error("no push-messaging client");
        co_return *notificationAuthorization;
    }

    QCoro::Task<> requestNotificationPermission() override
    {
        ++notificationRequests;
        if (notificationSetUp == SetUp::hangs) {
            co_await QCoro::sleepFor(std::chrono::hours(1));
            co_return; // touches nothing: the fake may be gone by then
        }
        if (notificationSetUp == SetUp::fails)
            throw std::runtime_error("no push-messaging client");
    }
};
