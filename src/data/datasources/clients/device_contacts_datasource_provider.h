/*
 * Shares one address book source, typed as the interface so that readers do not depend on the
 * desktop class.
 */
#pragma once

#include "data/datasources/clients/device_contacts_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto deviceContactsDataSourceProvider = state::provider(
    [](state::Ref &) -> std::shared_ptr<DeviceContactsDataSource> {
        return std::make_shared<DesktopContactsDataSource>();
    },
    state::Lifetime::KeepAlive);
