/*
 * Describes CompanyCam to the shared consent flow as a record of texts, a right and a collection
 * of states, with one callback as its only behaviour.
 */
#include "backend/companycam/companycam_consent.h"

namespace backend {

ServiceConsent companyCamConsent(Database &db, Records &records, CompanyCamAccount &account)
{
    return ServiceConsent(db, records,
        ConsentService { .name = "companycam",
            // Its settings page, which reads the connection again when it opens.
            .returnTo = "settings/companycam",
            .title = "CompanyCam",
            .asks = " asks to reach its CompanyCam projects and their photos.",
            .right = "company.edit",
            .addressKey = "url",
            .statesCollection = "cc.consent_states",
            .connect = [&account](std::int64_t companyId, std::int64_t userId) {
                // Captured by reference, so `account` has to outlive the returned consent, which
                // may run this at any later Allow.
                account.connect(companyId, userId);
                return std::string("companycam_connected=true");
            } });
}

} // namespace backend
