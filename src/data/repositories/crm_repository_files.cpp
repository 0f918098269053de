/*
 * Forwards two client reads to the data source and includes both result models, which the class
 * header only forward-declares, because a coroutine needs its result type complete.
 */
#include "data/repositories/crm_repository.h"

#include "data/datasources/crm_datasource.h"
#include "data/models/client_files.h"
#include "data/models/client_storage.h"

QCoro::Task<ClientStorage> CrmRepository::getClientStorage(QString clientId)
{
    co_return co_await _dataSource->getClientStorage(clientId);
}

QCoro::Task<ClientFilesResponse> CrmRepository::getClientFiles(QString clientId)
{
    co_return co_await _dataSource->getClientFiles(clientId);
}
