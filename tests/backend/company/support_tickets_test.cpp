/*
 * Sends a support ticket as a form to a live backend and reads it back by its id, to show that the
 * module and the context are stored with it.
 */
#include "live_client.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace supportticketstest {

class SupportTicketsLive : public backendtest::LiveClientTest { };

TEST_F(SupportTicketsLive, ATicketKeepsTheModuleAndTheContextItWasSentWith)
{
    const Json created
        = backend
              .form(u"/support/tickets"_s,
                  { { u"subject"_s, u"Catalog problem: Shaker · B24"_s },
                      { u"description"_s, u"Wrong price."_s }, { u"category"_s, u"bug_report"_s },
                      { u"priority"_s, u"medium"_s }, { u"system_module"_s, u"catalog"_s },
                      { u"app_context"_s, uR"({"line_id":"7","sku":"B24","reason":"price"})"_s } },
                  {}, ownerToken)
              .data();
    // Read with a second request, so the values come from what was stored and not from the answer
    // to the form.
    const Json stored = backend
                            .get(u"/support/tickets/"_s
                                    + QString::fromStdString(created["id"].get<std::string>()),
                                ownerToken)
                            .data();
    EXPECT_EQ(stored["system_module"], "catalog");
    // The context comes back as the same text, character for character; an object, or keys in
    // another order, would fail here.
    EXPECT_EQ(stored["app_context"], R"({"line_id":"7","sku":"B24","reason":"price"})");
}

} // namespace supportticketstest
