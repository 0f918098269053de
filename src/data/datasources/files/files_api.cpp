/*
 * Defines the backend's file, folder, drawing and CompanyCam operations as rows of allowed
 * methods, a path template and, for some, the backend resources they name. The rows are constants
 * shared through files_api.h, and a registration object at the end enters them in the API tables
 * under the name "files". A new operation therefore needs three edits: its declaration in the
 * header, its row here and its address in the registration.
 */
#include "data/datasources/files/files_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace filesapi {

// A name in braces is a placeholder for a value the caller supplies, as in
// `companyCamProjectLink.path(projectId)`. Rows that only read name no resources.
const ApiRow projectInventoryFiles { { "GET" }, u"/projects/{projectId}/inventory-files"_s };
const ApiRow projectDrawings { { "GET" }, u"/projects/{projectId}/drawings"_s };
// A write may also go without resources, as this row and the two that give an activity's folder
// do.
const ApiRow drawingById { { "PUT" }, u"/drawings/{drawingId}"_s };
const ApiRow projectActivityFolder { { "POST" }, u"/projects/{projectId}/activity-folder"_s };
// Deletes through POST, which suits the list of file ids that the bulk delete sends in its body.
const ApiRow projectFilesBulkDelete { { "POST" }, u"/projects/{projectId}/files/bulk-delete"_s,
    { res::files, res::projects } };
const ApiRow activityRootFolder { { "POST" }, u"/activities/{activityId}/root-folder"_s };
// One path serves reading, making and removing the link, so the three verbs share the resource
// list.
const ApiRow companyCamProjectLink { { "GET", "POST", "DELETE" },
    u"/companycam/projects/{projectId}/link"_s, { res::projects } };
// Unlike the link itself, pulling photos also names the files resource, as it brings files into
// the project.
const ApiRow companyCamPullPhotos { { "POST" }, u"/companycam/projects/{projectId}/pull-photos"_s,
    { res::files, res::projects } };
// From here on the rows follow one pattern per owner: the collection takes GET and POST, a single
// file PUT and DELETE, and folders likewise, except that they have no GET. The second resource is
// the owner's kind.
const ApiRow projectFiles { { "GET", "POST" }, u"/projects/{projectId}/files"_s,
    { res::files, res::projects } };
const ApiRow projectFileById { { "PUT", "DELETE" }, u"/projects/{projectId}/files/{fileId}"_s,
    { res::files, res::projects } };
const ApiRow projectFolders { { "POST" }, u"/projects/{projectId}/folders"_s,
    { res::files, res::projects } };
const ApiRow projectFolderById { { "PUT", "DELETE" }, u"/projects/{projectId}/folders/{folderId}"_s,
    { res::files, res::projects } };
const ApiRow activityFiles { { "GET", "POST" }, u"/activities/{activityId}/files"_s,
    { res::files, res::activities } };
const ApiRow activityFileById { { "PUT", "DELETE" }, u"/activities/{activityId}/files/{fileId}"_s,
    { res::files, res::activities } };
const ApiRow activityFolders { { "POST" }, u"/activities/{activityId}/folders"_s,
    { res::files, res::activities } };
const ApiRow activityFolderById { { "PUT", "DELETE" },
    u"/activities/{activityId}/folders/{folderId}"_s, { res::files, res::activities } };
const ApiRow accountFiles { { "GET", "POST" }, u"/accounts/{accountId}/files"_s,
    { res::files, res::accounts } };
const ApiRow accountFileById { { "PUT", "DELETE" }, u"/accounts/{accountId}/files/{fileId}"_s,
    { res::files, res::accounts } };
const ApiRow accountFolders { { "POST" }, u"/accounts/{accountId}/folders"_s,
    { res::files, res::accounts } };
const ApiRow accountFolderById { { "PUT", "DELETE" }, u"/accounts/{accountId}/folders/{folderId}"_s,
    { res::files, res::accounts } };
// A client's files are `documents` in the path and its folders `document-folders`, unlike the
// `files` and `folders` of the other owners.
const ApiRow clientDocuments { { "GET", "POST" }, u"/clients/{clientId}/documents"_s,
    { res::files, res::clients } };
const ApiRow clientDocumentById { { "PUT", "DELETE" },
    u"/clients/{clientId}/documents/{documentId}"_s, { res::files, res::clients } };
const ApiRow clientDocumentFolders { { "POST" }, u"/clients/{clientId}/document-folders"_s,
    { res::files, res::clients } };
const ApiRow clientDocumentFolderById { { "PUT", "DELETE" },
    u"/clients/{clientId}/document-folders/{folderId}"_s, { res::files, res::clients } };
// Pieces name only the files resource and have no folder rows, which agrees with foldersUrl in the
// project files data source.
const ApiRow pieceFiles { { "GET", "POST" }, u"/pieces/{pieceId}/files"_s, { res::files } };
const ApiRow pieceFileById { { "PUT", "DELETE" }, u"/pieces/{pieceId}/files/{fileId}"_s,
    { res::files } };
const ApiRow companyCamStatus { { "GET" }, u"/companycam/status"_s };
const ApiRow companyCamAuthUrl { { "GET" }, u"/companycam/auth-url"_s };
// Connecting and disconnecting change the company's connection and no project, so they name that
// resource alone.
const ApiRow companyCamConnectToken { { "POST" }, u"/companycam/connect-token"_s,
    { res::companyCamConnection } };
const ApiRow companyCamDisconnect { { "POST" }, u"/companycam/disconnect"_s,
    { res::companyCamConnection } };
const ApiRow companyCamProjects { { "GET" }, u"/companycam/projects"_s };

} // namespace filesapi

namespace {

// Must stay below the rows: objects in one source file are initialised in the order of their
// definition, so each row exists before its address is handed over here.
const ApiTableRegistration kFilesApiTable(u"files"_s,
    { &filesapi::projectInventoryFiles, &filesapi::projectDrawings, &filesapi::drawingById,
        &filesapi::projectActivityFolder, &filesapi::projectFilesBulkDelete,
        &filesapi::activityRootFolder, &filesapi::companyCamProjectLink,
        &filesapi::companyCamPullPhotos, &filesapi::projectFiles, &filesapi::projectFileById,
        &filesapi::projectFolders, &filesapi::projectFolderById, &filesapi::activityFiles,
        &filesapi::activityFileById, &filesapi::activityFolders, &filesapi::activityFolderById,
        &filesapi::accountFiles, &filesapi::accountFileById, &filesapi::accountFolders,
        &filesapi::accountFolderById, &filesapi::clientDocuments, &filesapi::clientDocumentById,
        &filesapi::clientDocumentFolders, &filesapi::clientDocumentFolderById,
        &filesapi::pieceFiles, &filesapi::pieceFileById, &filesapi::companyCamStatus,
        &filesapi::companyCamAuthUrl, &filesapi::companyCamConnectToken,
        &filesapi::companyCamDisconnect, &filesapi::companyCamProjects });

} // namespace
