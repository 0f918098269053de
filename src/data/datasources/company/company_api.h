#pragma once

#include "core/network/api_row.h"

/// The backend operations of the company: its record, settings, roles, departments, facilities,
/// forms and media.
namespace companyapi {

/// The outside AI assistants the signed-in user connected.
extern const ApiRow aiConnections;
extern const ApiRow companyById;
extern const ApiRow companyStorageUsage;
extern const ApiRow companyFiles;
extern const ApiRow companyFormDocuments;
extern const ApiRow companyFormDocument;
/// What anybody signed in may read of a company, by its id or its portal subdomain.
extern const ApiRow companyPublicProfile;
extern const ApiRow companyRequestDeletion;
extern const ApiRow companyCancelDeletion;
extern const ApiRow companyMedia;
extern const ApiRow companyPortalPreviewToken;
extern const ApiRow companyNextDocumentNumbers;
extern const ApiRow companyResubmit;
extern const ApiRow companyRoles;
extern const ApiRow companyRoleById;
extern const ApiRow duplicateRole;
extern const ApiRow departmentById;
extern const ApiRow facilityById;
extern const ApiRow facilityToggleActive;
extern const ApiRow facilitySetMain;
extern const ApiRow facilityServiceAreas;
extern const ApiRow facilityServiceAreaById;
extern const ApiRow visualizerSettings;
extern const ApiRow permissionsCatalog;
extern const ApiRow companySubdomainCheck;
extern const ApiRow companies;
extern const ApiRow facilities;
extern const ApiRow facilityConsolidatedReport;
extern const ApiRow departments;
extern const ApiRow companyMediaById;
/// One section of the company's settings, named by the code's own word ("shop").
extern const ApiRow companySettingsSection;
extern const ApiRow companySettingsHolidays;
extern const ApiRow companySettingsHoliday;
extern const ApiRow companySettingsDismissOnboardingItem;

} // namespace companyapi
