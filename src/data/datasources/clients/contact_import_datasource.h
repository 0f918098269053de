#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/clients/device_contact.h"
#include "data/models/clients/duplicate_resolution.h"
#include "data/models/clients/import_config.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <memory>

namespace http {
class Client;
}

/// The backend's side of the contact import: which contacts look like clients already, and
/// the import of the chosen ones in one request.
class ContactImportDatasource : public BaseDataSource {
public:
    explicit ContactImportDatasource(std::shared_ptr<http::Client> client);

    /// Each contact is sent with its name, company, first phone and e-mail, address on one
    /// line, note and device id; of the config only the duplicate strategy.
    virtual QCoro::Task<ImportBatchResult> importContacts(
        ImportConfig config, QList<DeviceContact> contacts);
    /// The likely clients of the contacts, each naming its contact by its place in the list.
    virtual QCoro::Task<QList<DuplicateDetectionResult>> checkDuplicates(
        QList<DeviceContact> contacts);

private:
    std::shared_ptr<http::Client> _client;
};
