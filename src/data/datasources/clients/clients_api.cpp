/*
 * Defines the backend paths for clients, accounts, contacts, addresses, lead sources and imports,
 * one constant row for each path with the HTTP methods it takes. Data sources call path() on a
 * row, giving it the ids its path needs, and hand the result to their HTTP client. Many rows also
 * list backend resources, mostly those that a write to the path concerns. The registration at the
 * end gathers pointers to the rows into one table named `clients`, so a new row has to be added
 * there as well as defined here.
 */
#include "data/datasources/clients/clients_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace clientsapi {

// The parts of a row are the methods, the path with its placeholders in braces, and an optional
// resource list. One row serves several methods on the same path: reading, changing and deleting a
// client all share this one, and so share its list.
const ApiRow clientById { { "GET", "PUT", "PATCH", "DELETE" }, u"/clients/{clientId}"_s,
    { res::clients } };
// No resource list: this row only reads. The POST rows without one are the duplicate check, the
// CSV preview and the CSV mappings.
const ApiRow clientStorage { { "GET" }, u"/clients/{clientId}/storage"_s };
const ApiRow clientFiles { { "GET" }, u"/clients/{clientId}/files"_s };
const ApiRow clientPoRequired { { "POST" }, u"/clients/{clientId}/po-required"_s,
    { res::clients } };
// POST sets the limit and DELETE removes it, on the same path.
const ApiRow clientCreditLimit { { "POST", "DELETE" }, u"/clients/{clientId}/credit-limit"_s,
    { res::clients } };
const ApiRow clientSendMagicLinkEmail { { "POST" }, u"/clients/{clientId}/send-magic-link-email"_s,
    { res::clients } };
const ApiRow clientGenerateMagicLink { { "POST" }, u"/clients/{clientId}/generate-magic-link"_s,
    { res::clients } };
const ApiRow clientPortalAccess { { "POST" }, u"/clients/{clientId}/portal-access"_s,
    { res::clients } };
const ApiRow clientDeactivate { { "POST" }, u"/clients/{clientId}/deactivate"_s, { res::clients } };
const ApiRow clientReactivate { { "POST" }, u"/clients/{clientId}/reactivate"_s, { res::clients } };
const ApiRow clientLock { { "POST" }, u"/clients/{clientId}/lock"_s, { res::clients } };
const ApiRow clientUnlock { { "POST" }, u"/clients/{clientId}/unlock"_s, { res::clients } };
const ApiRow accountById { { "GET", "PUT", "DELETE" }, u"/accounts/{accountId}"_s,
    { res::accounts } };
// Contacts hang under accounts as well as clients. Both families name the same contacts resource,
// though their paths differ.
const ApiRow accountContacts { { "GET", "POST" }, u"/accounts/{accountId}/contacts"_s,
    { res::contacts } };
const ApiRow accountContactById { { "PUT", "DELETE" },
    u"/accounts/{accountId}/contacts/{contactId}"_s, { res::contacts } };
const ApiRow accountTypeById { { "PUT", "DELETE" }, u"/account-types/{accountTypeId}"_s,
    { res::accountTypes } };
const ApiRow clientContacts { { "GET", "POST" }, u"/clients/{clientId}/contacts"_s,
    { res::contacts } };
// Ids are passed to path() in the order of the placeholders, here the client and then the contact.
// Both are ids of the same kind of text, so the compiler can't catch a swap.
const ApiRow clientContactById { { "PUT", "DELETE" }, u"/clients/{clientId}/contacts/{contactId}"_s,
    { res::contacts } };
const ApiRow clientContactSetPrimary { { "POST" },
    u"/clients/{clientId}/contacts/{contactId}/set-primary"_s, { res::contacts } };
const ApiRow clientAddresses { { "GET" }, u"/clients/{clientId}/addresses"_s };
// The rows that write an address name clients as well as addresses, so keep both when adding
// another such row.
const ApiRow addressById { { "PUT", "DELETE" }, u"/addresses/{addressId}"_s,
    { res::addresses, res::clients } };
const ApiRow addressSetBilling { { "POST" }, u"/addresses/{addressId}/set-billing"_s,
    { res::addresses, res::clients } };
const ApiRow addressSetPrimary { { "POST" }, u"/addresses/{addressId}/set-primary"_s,
    { res::addresses, res::clients } };
const ApiRow leadSourceById { { "PUT", "DELETE" }, u"/lead-sources/{leadSourceId}"_s,
    { res::leadSources } };
const ApiRow leadSourceSample { { "GET" }, u"/lead-sources/{leadSourceId}/last-payload"_s };
const ApiRow leadSourceRegenerateToken { { "POST" },
    u"/lead-sources/{leadSourceId}/regenerate-token"_s, { res::leadSources } };
// The widest plain list here: it names the batches themselves and also clients, projects and
// quotes, the kinds of record that the import rows below name.
const ApiRow importBatchRevert { { "GET", "POST" }, u"/import-batches/{batchId}/revert"_s,
    { res::importBatches, res::clients, res::projects, res::quotes } };
const ApiRow importBatches { { "GET" }, u"/import-batches"_s };
const ApiRow contactImport { { "POST" }, u"/contact-import"_s,
    { res::clients, res::importBatches } };
const ApiRow contactImportCheckDuplicates { { "POST" }, u"/contact-import/check-duplicates"_s };
const ApiRow addresses { { "POST" }, u"/addresses"_s, { res::addresses, res::clients } };
const ApiRow leadSources { { "GET", "POST" }, u"/lead-sources"_s, { res::leadSources } };
const ApiRow csvImportPreview { { "POST" }, u"/csv-import/preview"_s };
const ApiRow csvImportMappings { { "GET", "POST" }, u"/csv-import/mappings"_s };
// The CSV and JSON import rows that name quotes pass their list through movingTheStage; the rows
// for clients alone and projects alone give a plain list.
const ApiRow csvImportAuto { { "POST" }, u"/csv-import/auto"_s,
    res::movingTheStage({ res::clients, res::quotes, res::projects, res::importBatches }) };
const ApiRow csvImportClients { { "POST" }, u"/csv-import/clients"_s,
    { res::clients, res::importBatches } };
const ApiRow csvImportQuotes { { "POST" }, u"/csv-import/quotes"_s,
    res::movingTheStage({ res::quotes, res::importBatches }) };
const ApiRow csvImportProjects { { "POST" }, u"/csv-import/projects"_s,
    { res::projects, res::importBatches } };
const ApiRow csvImportJson { { "POST" }, u"/csv-import/json"_s,
    res::movingTheStage({ res::clients, res::quotes, res::projects, res::importBatches }) };
const ApiRow csvImportTemplate { { "GET" }, u"/csv-import/template"_s };
// An account made with a client of its own, and a client made with its account.
const ApiRow accounts { { "GET", "POST" }, u"/accounts"_s, { res::accounts, res::clients } };
const ApiRow accountTypes { { "GET", "POST" }, u"/account-types"_s, { res::accountTypes } };
// This path has the same shape as accountById, with `grouping-suggestions` where an id would
// stand, and both take GET. Shape alone can't tell the two apart; the literal segment does.
const ApiRow accountGroupingSuggestions { { "GET" }, u"/accounts/grouping-suggestions"_s };
const ApiRow accountGroupClients { { "POST" }, u"/accounts/group-clients"_s,
    { res::accounts, res::clients } };
// Creating a client names accounts too, the mirror of the accounts row, which names clients.
const ApiRow clients { { "GET", "POST" }, u"/clients"_s, { res::clients, res::accounts } };
// Like the grouping suggestions, this literal path also fits the shape of the row for a single
// client.
const ApiRow clientFilterOptions { { "GET" }, u"/clients/filter-options"_s };

} // namespace clientsapi

namespace {

// Static objects of one source file are constructed from top to bottom, so standing last means
// that the rows are built before their addresses are used here. The table takes pointers, which
// stay valid because the rows have static storage. A row left out of this list still compiles and
// still gives its path, but is not part of the table.
const ApiTableRegistration kClientsApiTable(u"clients"_s,
    { &clientsapi::clientById, &clientsapi::clientStorage, &clientsapi::clientFiles,
        &clientsapi::clientPoRequired, &clientsapi::clientCreditLimit,
        &clientsapi::clientSendMagicLinkEmail, &clientsapi::clientGenerateMagicLink,
        &clientsapi::clientPortalAccess, &clientsapi::clientDeactivate,
        &clientsapi::clientReactivate, &clientsapi::clientLock, &clientsapi::clientUnlock,
        &clientsapi::accountById, &clientsapi::accountContacts, &clientsapi::accountContactById,
        &clientsapi::accountTypeById, &clientsapi::clientContacts, &clientsapi::clientContactById,
        &clientsapi::clientContactSetPrimary, &clientsapi::clientAddresses,
        &clientsapi::addressById, &clientsapi::addressSetBilling, &clientsapi::addressSetPrimary,
        &clientsapi::leadSourceById, &clientsapi::leadSourceSample,
        &clientsapi::leadSourceRegenerateToken, &clientsapi::importBatchRevert,
        &clientsapi::importBatches, &clientsapi::contactImport,
        &clientsapi::contactImportCheckDuplicates, &clientsapi::addresses, &clientsapi::leadSources,
        &clientsapi::csvImportPreview, &clientsapi::csvImportMappings, &clientsapi::csvImportAuto,
        &clientsapi::csvImportClients, &clientsapi::csvImportQuotes, &clientsapi::csvImportProjects,
        &clientsapi::csvImportJson, &clientsapi::csvImportTemplate, &clientsapi::accounts,
        &clientsapi::accountTypes, &clientsapi::accountGroupingSuggestions,
        &clientsapi::accountGroupClients, &clientsapi::clients, &clientsapi::clientFilterOptions });

} // namespace
