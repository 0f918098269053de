/*
 * Drives the set-up's address section with a real HTTP client pointed at a scripted local server,
 * so the requests it receives show which typed codes were sent. The country is switched halfway
 * through the test, and the section has to heed the new value.
 */
#include "presentation/features/company/widgets/setup/setup_address_section.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/cep_lookup_service_provider.h"
#include "l10n/app_localizations.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"
#include "state/container.h"
#include "ui/text_field.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace setupaddresssectiontest {

// The set-up's ZIP field sends a code to the postal service only for a company in Brazil: a US
// ZIP, or eight digits typed while the company is elsewhere, never leaves the machine.
TEST(SetupAddressSection, SendsOnlyABrazilianCompanysCodeToThePostalService)
{
    testsupport::ScriptedServer server;
    server.script("GET", u"/ws/01310100/json"_s,
        testsupport::ScriptedReply::json(
            200, { { "cep", "01310-100" }, { "localidade", "São Paulo" }, { "uf", "SP" } }));
    state::Container container;
    auto postal
        = std::make_shared<http::Client>(http::BaseOptions { .baseUrl = server.url().toString() });
    // The override has to be in place before the section is built on this container, so that
    // lookups go to the local server.
    container.overrideWithValue(cepLookupServiceProvider,
        std::make_shared<CepLookupService>(postal, postal, container.read(appClockProvider)));
    // The callbacks capture this by reference, so changing it later moves the company to Brazil
    // without building the section again.
    bool inBrazil = false;
    SetupAddressSection section(container, AppLocalizations(u"en"_s),
        { .inUs = [&] { return !inBrazil; },
            .inBrazil = [&] { return inBrazil; },
            .companyName = [] { return QString(); } });

    section.zipField()->setText(u"78704"_s);
    // Eight digits have the length of a Brazilian code, so only the country can hold this one
    // back.
    section.zipField()->setText(u"78704123"_s);
    EXPECT_FALSE(section.isLookingUpPostalCode());
    inBrazil = true;
    section.zipField()->setText(u"01310-100"_s);
    // The city arrives asynchronously; once it shows, the request has been recorded and the list
    // below can be read.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return section.cityField()->text() == u"São Paulo"_s; }));
    QStringList asked;
    for (const testsupport::RecordedRequest &request : server.requests())
        asked.append(request.path);
    // Comparing the whole list also rules out requests for the two earlier codes. The path carries
    // the digits without the typed hyphen.
    EXPECT_EQ(asked, QStringList { u"/ws/01310100/json"_s });
}

} // namespace setupaddresssectiontest
