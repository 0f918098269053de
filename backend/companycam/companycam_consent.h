#pragma once

#include "backend/companycam/companycam_account.h"
#include "backend/server/service_consent.h"

namespace backend {

/// The sign-in to CompanyCam: Allow needs `company.edit` still and connects the company's
/// CompanyCam.
ServiceConsent companyCamConsent(Database &db, Records &records, CompanyCamAccount &account);

} // namespace backend
