/*
 * Declares the rows that describe the backend's file, folder, drawing and CompanyCam operations;
 * they are defined and registered in files_api.cpp, and callers ask a row for its path.
 */
#pragma once

#include "core/network/api_row.h"

/// The backend operations of stored files and folders, drawings and CompanyCam.
namespace filesapi {

// `extern` gives each row a single object for the whole program, so the address in the API table
// is that of the row callers use. Initialisation order between source files is not fixed, so
// static initialisers elsewhere must not read the rows.
extern const ApiRow projectInventoryFiles;
extern const ApiRow projectDrawings;
extern const ApiRow drawingById;
extern const ApiRow projectActivityFolder;
extern const ApiRow projectFilesBulkDelete;
extern const ApiRow activityRootFolder;
extern const ApiRow companyCamProjectLink;
extern const ApiRow companyCamPullPhotos;
extern const ApiRow projectFiles;
extern const ApiRow projectFileById;
extern const ApiRow projectFolders;
extern const ApiRow projectFolderById;
extern const ApiRow activityFiles;
extern const ApiRow activityFileById;
extern const ApiRow activityFolders;
extern const ApiRow activityFolderById;
extern const ApiRow accountFiles;
extern const ApiRow accountFileById;
extern const ApiRow accountFolders;
extern const ApiRow accountFolderById;
extern const ApiRow clientDocuments;
extern const ApiRow clientDocumentById;
extern const ApiRow clientDocumentFolders;
extern const ApiRow clientDocumentFolderById;
extern const ApiRow pieceFiles;
extern const ApiRow pieceFileById;
extern const ApiRow companyCamStatus;
extern const ApiRow companyCamAuthUrl;
extern const ApiRow companyCamConnectToken;
extern const ApiRow companyCamDisconnect;
extern const ApiRow companyCamProjects;

} // namespace filesapi
