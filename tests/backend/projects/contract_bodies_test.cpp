/*
 * Sends a table of request bodies to the routes for contract templates, contracts and project
 * types, and expects each to be accepted or refused with the offending member named. A word in
 * braces in a path, such as {contract}, stands for a record; value() answers such a word with the
 * id of one that make() creates over the API. The check itself is left to expectAnswer() from the
 * base class.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace contractbodiestest {

// Creates only what the word needs and returns early: "type" posts one record, "template" one, and
// "contract" three, as a contract needs both a template and a project. Each call creates new
// records. An unknown word fails the expectation below, yet still runs on and returns a contract's
// id.
QString make(SalesShop &s, const QString &name)
{
    const auto made = [&s](const QString &path, const Json &body) {
        return salestest::idOf(s.backend.json("POST", path, body, s.ann));
    };
    if (name == u"type")
        return made(u"/project-types"_s, Json { { "name", "Kitchen" } });
    const QString templ = made(u"/contract-templates"_s,
        Json { { "name", "Standard" }, { "body_html", "<p>Dear {{client_name}}</p>" } });
    if (name == u"template")
        return templ;
    EXPECT_EQ(name, u"contract");
    const QString project = made(u"/projects"_s, Json { { "title", "Oak kitchen" } });
    return made(u"/contracts"_s,
        Json { { "contract_template_id", templ.toStdString() },
            { "project_id", project.toStdString() } });
}

// Passes itself to its base as the template argument and supplies only the lookup of words; shop
// comes from the base.
class ContractBodies : public salestest::ShopBodyTable<ContractBodies> {
protected:
    QString value(const QString &word) override { return make(*shop, word); }
};

TEST_P(ContractBodies, AreTakenAsTheShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The last member of a row is null when the body is to be accepted, otherwise the member the
// refusal must name: {"name":7} is refused over "name". The names and texts with accents also put
// non-ASCII characters through the JSON.
INSTANTIATE_TEST_SUITE_P(Backend, ContractBodies,
    testing::Values(BodyCase { "ATemplateWithItsText", "POST", "/contract-templates",
                        R"({"name":"Contrato padrão","slug":"padrao","is_active":true,
                "body_html":"<p>Olá {{client_name}}, obrigado.</p>"})",
                        nullptr },
        BodyCase { "ATemplateRenamed", "PUT", "/contract-templates/{template}",
            R"({"name":"Standard 2026"})", nullptr },
        BodyCase { "AContractSigned", "PUT", "/contracts/{contract}",
            R"({"status":"signed","signed_at":"2026-03-01T10:00:00Z",
                "signed_by_name":"Zoé Lima","has_signed_pdf":true})",
            nullptr },
        BodyCase { "AProjectTypeWithItsLook", "POST", "/project-types",
            R"({"name":"Cozinha & Ilha","icon":"kitchen","color":"teal"})", nullptr },
        BodyCase { "AProjectTypeRenamed", "PUT", "/project-types/{type}",
            R"({"name":"Bathroom","icon":null,"color":"blue"})", nullptr },
        BodyCase { "ATemplateTextThatIsAnObject", "POST", "/contract-templates",
            R"({"name":"Standard","body_html":{"p":"x"}})", "body_html" },
        BodyCase { "ATemplateMemberNotTaken", "PUT", "/contract-templates/{template}",
            R"({"price":100})", "price" },
        BodyCase { "AStatusOfNoContract", "PUT", "/contracts/{contract}", R"({"status":"paid"})",
            "status" },
        BodyCase { "ASignatureFlagInWords", "PUT", "/contracts/{contract}",
            R"({"has_signed_pdf":"yes"})", "has_signed_pdf" },
        BodyCase { "AContractMovedToAnotherProject", "PUT", "/contracts/{contract}",
            R"({"project_id":"1"})", "project_id" },
        BodyCase { "AContractDeletedWithABody", "DELETE", "/contracts/{contract}",
            R"({"status":"draft"})", "status" },
        BodyCase {
            "AProjectTypeNamedByANumber", "POST", "/project-types", R"({"name":7})", "name" },
        BodyCase { "AProjectTypeOrderBelowZero", "PATCH", "/project-types/{type}",
            R"({"sort_order":-2})", "sort_order" },
        BodyCase { "AProjectTypeColourOfFiveMegabytes", "PUT", "/project-types/{type}",
            R"({"color":"{5MB}"})", "color" }),
    backendtest::bodyCaseName);

} // namespace contractbodiestest
