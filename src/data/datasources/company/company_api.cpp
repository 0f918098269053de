/*
 * Defines the company endpoints as constant rows, each with its allowed methods, its path pattern
 * and, for some, the backend resources it names. Data sources ask a row for its path and pass
 * values for the placeholders, as in companyPublicProfile.path(slugOrId). One registration at the
 * end hands the addresses of the rows to the API table called "company". The header's extern
 * declarations must be included here, because a const at namespace scope would otherwise be local
 * to this source file and other sources could not link to it.
 */
#include "data/datasources/company/company_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace companyapi {

// A row that allows nothing but GET names no resource, here and in the rows below.
const ApiRow aiConnections { { "GET" }, u"/ai-connections"_s };
const ApiRow companyById { { "GET", "PUT" }, u"/companies/{companyId}"_s, { res::company } };
const ApiRow companyStorageUsage { { "GET" }, u"/companies/{companyId}/storage-usage"_s };
const ApiRow companyFiles { { "GET" }, u"/companies/{companyId}/files"_s };
const ApiRow companyFormDocuments { { "GET", "POST" }, u"/company-form-documents"_s,
    { res::companyForms } };
const ApiRow companyFormDocument { { "DELETE" }, u"/company-form-documents/{documentId}"_s,
    { res::companyForms } };
// The single placeholder takes either a slug or an id, so the caller passes on whichever it has.
const ApiRow companyPublicProfile { { "GET" }, u"/companies/{slugOrId}/public"_s };
const ApiRow companyRequestDeletion { { "POST" }, u"/companies/{companyId}/request-deletion"_s,
    { res::company } };
const ApiRow companyCancelDeletion { { "POST" }, u"/companies/{companyId}/cancel-deletion"_s,
    { res::company } };
// Uploading and removing media name the files resource, although their paths lie under the
// company.
const ApiRow companyMedia { { "POST" }, u"/companies/{companyId}/media"_s, { res::files } };
// Fetching the token is a POST and names the company resource, unlike the plain GET reads.
const ApiRow companyPortalPreviewToken { { "POST" },
    u"/companies/{companyId}/portal-preview-token"_s, { res::company } };
const ApiRow companyNextDocumentNumbers { { "GET" },
    u"/companies/{companyId}/next-document-numbers"_s };
const ApiRow companyResubmit { { "POST" }, u"/companies/{companyId}/resubmit"_s, { res::company } };
const ApiRow companyRoles { { "GET", "POST" }, u"/companies/{companyId}/roles"_s,
    { res::company } };
// Two placeholders: the company id comes first and the role id second, and duplicateRole below
// keeps the same order.
const ApiRow companyRoleById { { "PUT", "DELETE" }, u"/companies/{companyId}/roles/{roleId}"_s,
    { res::company } };
const ApiRow duplicateRole { { "POST" }, u"/companies/{companyId}/roles/{roleId}/duplicate"_s,
    { res::company } };
const ApiRow departmentById { { "PUT", "DELETE" }, u"/departments/{departmentId}"_s,
    { res::departments } };
const ApiRow facilityById { { "GET", "PUT", "DELETE" }, u"/facilities/{facilityId}"_s,
    { res::facilities } };
const ApiRow facilityToggleActive { { "POST" }, u"/facilities/{facilityId}/toggle-active"_s,
    { res::facilities } };
const ApiRow facilitySetMain { { "POST" }, u"/facilities/{facilityId}/set-main"_s,
    { res::facilities } };
const ApiRow facilityServiceAreas { { "GET", "POST" }, u"/facilities/{facilityId}/service-areas"_s,
    { res::facilities } };
const ApiRow facilityServiceAreaById { { "PUT", "DELETE" },
    u"/facilities/{facilityId}/service-areas/{serviceAreaId}"_s, { res::facilities } };
// This row and companySubdomainCheck are the two that allow a writing method yet name no resource.
const ApiRow visualizerSettings { { "GET", "PUT" }, u"/visualizer/settings"_s };
const ApiRow permissionsCatalog { { "GET" }, u"/permissions/catalog"_s };
// The path has the shape of companyById with "check-subdomain" as the id, but the methods differ:
// POST here, GET and PUT there.
const ApiRow companySubdomainCheck { { "POST" }, u"/companies/check-subdomain"_s };
const ApiRow companies { { "POST" }, u"/companies"_s, { res::company } };
const ApiRow facilities { { "GET", "POST" }, u"/facilities"_s, { res::facilities } };
// The path also fits the facilityById pattern with "consolidated-report" as the id, and both rows
// allow GET.
const ApiRow facilityConsolidatedReport { { "GET" }, u"/facilities/consolidated-report"_s };
const ApiRow departments { { "GET", "POST" }, u"/departments"_s, { res::departments } };
const ApiRow companyMediaById { { "DELETE" }, u"/companies/{companyId}/media/{mediaId}"_s,
    { res::files } };
// The section is one path segment, so the holiday and onboarding paths below, which have more
// segments after "settings", need rows of their own.
const ApiRow companySettingsSection { { "GET", "PUT" },
    u"/companies/{companyId}/settings/{section}"_s, { res::company } };
const ApiRow companySettingsHolidays { { "POST" },
    u"/companies/{companyId}/settings/calendar/holidays"_s, { res::company } };
// A holiday is addressed by its date and has no id in the path.
const ApiRow companySettingsHoliday { { "DELETE" },
    u"/companies/{companyId}/settings/calendar/holidays/{date}"_s, { res::company } };
const ApiRow companySettingsDismissOnboardingItem { { "POST" },
    u"/companies/{companyId}/settings/onboarding/dismiss-item"_s, { res::company } };

} // namespace companyapi

namespace {

// Must stay below the rows: objects in one source file are initialised from top to bottom, so the
// rows are built before their addresses are registered. A new row has to be added to this list as
// well, since defining it does not register it.
const ApiTableRegistration kCompanyApiTable(u"company"_s,
    { &companyapi::aiConnections, &companyapi::companyById, &companyapi::companyStorageUsage,
        &companyapi::companyFiles, &companyapi::companyFormDocuments,
        &companyapi::companyFormDocument, &companyapi::companyPublicProfile,
        &companyapi::companyRequestDeletion, &companyapi::companyCancelDeletion,
        &companyapi::companyMedia, &companyapi::companyPortalPreviewToken,
        &companyapi::companyNextDocumentNumbers, &companyapi::companyResubmit,
        &companyapi::companyRoles, &companyapi::companyRoleById, &companyapi::duplicateRole,
        &companyapi::departmentById, &companyapi::facilityById, &companyapi::facilityToggleActive,
        &companyapi::facilitySetMain, &companyapi::facilityServiceAreas,
        &companyapi::facilityServiceAreaById, &companyapi::visualizerSettings,
        &companyapi::permissionsCatalog, &companyapi::companySubdomainCheck, &companyapi::companies,
        &companyapi::facilities, &companyapi::facilityConsolidatedReport, &companyapi::departments,
        &companyapi::companyMediaById, &companyapi::companySettingsSection,
        &companyapi::companySettingsHolidays, &companyapi::companySettingsHoliday,
        &companyapi::companySettingsDismissOnboardingItem });

} // namespace
