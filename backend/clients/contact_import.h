#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct Session;

/// Whether two phone numbers, written in any way, are one: their digits alike, or one of them
/// the other written with its country code ("+351 912 345 678" and "912 345 678"; "00" before the
/// code and a national trunk "0" are left out). Numbers of fewer than seven digits match only
/// when their digits are alike.
bool samePhone(const std::string &first, const std::string &second);

/// Clients from the contacts of the user's phone: which of them the company has already (the
/// same e-mail in any case, or the same phone number however it is written), and the import of
/// a list of them as one entry of the import history (source "phone_import", type "contacts").
class ContactImport {
public:
    explicit ContactImport(Records &records)
        : _records(records)
    { }

    /// POST /contact-import/check-duplicates.
    Response checkDuplicates(std::int64_t companyId, const Json &body);
    /// POST /contact-import: a duplicate is skipped, merged into the client (its empty fields
    /// filled) or made a client of its own, as `duplicate_strategy` says.
    Response import(const Session &session, const Json &body);

private:
    struct Match {
        std::size_t client; // the index in the list of the company's clients
        const char *type; // "exact_email" or "exact_phone"
        double confidence;
    };
    static std::optional<Match> matchOf(const std::vector<Json> &clients, const Json &contact);

    Records &_records;
};

} // namespace backend
