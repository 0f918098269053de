/*
 * Declares the path rows that the client, contact and import data sources share. A const at
 * namespace scope is private to its source file unless declared `extern`, so these declarations
 * are what let other files link to the rows. A new row needs a declaration here, a definition in
 * clients_api.cpp and a pointer in the table there; the compiler does not notice when the last is
 * forgotten.
 */
#pragma once

#include "core/network/api_row.h"

/// The backend operations of clients, accounts, contacts, addresses, lead sources and the imports
/// that make clients.
namespace clientsapi {

// Rows ending in `ById` address one record and need its id; plural names such as `clients` address
// the whole collection.
extern const ApiRow clientById;
extern const ApiRow clientStorage;
extern const ApiRow clientFiles;
extern const ApiRow clientPoRequired;
extern const ApiRow clientCreditLimit;
extern const ApiRow clientSendMagicLinkEmail;
extern const ApiRow clientGenerateMagicLink;
extern const ApiRow clientPortalAccess;
extern const ApiRow clientDeactivate;
extern const ApiRow clientReactivate;
extern const ApiRow clientLock;
extern const ApiRow clientUnlock;
extern const ApiRow accountById;
extern const ApiRow accountContacts;
extern const ApiRow accountContactById;
extern const ApiRow accountTypeById;
extern const ApiRow clientContacts;
extern const ApiRow clientContactById;
extern const ApiRow clientContactSetPrimary;
extern const ApiRow clientAddresses;
extern const ApiRow addressById;
extern const ApiRow addressSetBilling;
extern const ApiRow addressSetPrimary;
extern const ApiRow leadSourceById;
extern const ApiRow leadSourceSample;
extern const ApiRow leadSourceRegenerateToken;
extern const ApiRow importBatchRevert;
extern const ApiRow importBatches;
extern const ApiRow contactImport;
extern const ApiRow contactImportCheckDuplicates;
extern const ApiRow addresses;
extern const ApiRow leadSources;
extern const ApiRow csvImportPreview;
extern const ApiRow csvImportMappings;
extern const ApiRow csvImportAuto;
extern const ApiRow csvImportClients;
extern const ApiRow csvImportQuotes;
extern const ApiRow csvImportProjects;
extern const ApiRow csvImportJson;
extern const ApiRow csvImportTemplate;
extern const ApiRow accounts;
extern const ApiRow accountTypes;
extern const ApiRow accountGroupingSuggestions;
extern const ApiRow accountGroupClients;
extern const ApiRow clients;
extern const ApiRow clientFilterOptions;

} // namespace clientsapi
