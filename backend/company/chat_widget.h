#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/resources.h"

#include <cstdint>

namespace backend {

struct Session;

/// The company's website chat widget: its settings (the defaults until saved), checked when
/// saved, and the HTML snippet that puts it on a web site, every value in it escaped.
class ChatWidget {
public:
    ChatWidget(Database &db, Resources &resources)
        : _db(db)
        , _resources(resources)
    { }

    Response show(const Session &session, const QString &companyId);
    Response save(const Session &session, const QString &companyId, const Request &request);
    /// A visitor's message through the company's website chat: 404 while the chat is off (or
    /// for no company), 403 for an address the company blocked.
    void requireOpen(const QString &companyId, const Request &request);

private:
    std::int64_t companyOf(const Session &session, const QString &companyId);
    Json stored(std::int64_t companyId);
    Json withSnippet(std::int64_t companyId, const Json &settings);

    Database &_db;
    Resources &_resources;
};

} // namespace backend
