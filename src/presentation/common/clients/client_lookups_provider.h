/*
 * Offers the lookups for a single client as provider families keyed by the client's id.
 * ClientSelectorField watches the detail family to find the name of a client it knows only by id.
 */
#pragma once

#include "data/models/clients/client.h"
#include "data/models/files/client_files.h"
#include "data/models/files/client_storage.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<Client> loadClientDetail(state::Ref &ref, QString clientId);
QCoro::Task<ClientStorage> loadClientStorage(state::Ref &ref, QString clientId);
QCoro::Task<ClientFilesResponse> loadClientFiles(state::Ref &ref, QString clientId);

inline const auto clientDetailProvider = state::futureProviderFamily<QString>(loadClientDetail);
inline const auto clientStorageProvider = state::futureProviderFamily<QString>(loadClientStorage);
inline const auto clientFilesProvider = state::futureProviderFamily<QString>(loadClientFiles);
