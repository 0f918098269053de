#include "../quote_page_fixture.h"

#include "core/utils/provider_future.h"
#include "l10n/app_localizations.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"
#include "presentation/common/projects/stage_move/stage_move_notice.h"

namespace quotedetailscreentest {

void putStageRule(state::Container &container, const char *event, const Json &rule)
{
    const QString company = container.read(authProvider).user->company->id;
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/companies/"_s + company + u"/settings/crm-workflow"_s,
                                   Json { { "automatic_transitions", Json { { event, rule } } } }));
}

// The quote of 2 x 450, 300 and 900 less 10 % on the Smith kitchen, whose creation moved the
// project from Lead to Design; `sent` sends it first, which moves the project on to Quoted.
struct AcceptStageCase {
    const char *name;
    bool sent;
    Json rule; // the company's quote_accepted_internally rule; null: the built-in one
    const char *before; // the stage the project stands in when the quote is accepted
    const char *after; // where the acceptance leaves it
    // The rule is changed from another session once this app has read the company's rules.
    bool changedOnceRead = false;
};

void PrintTo(const AcceptStageCase &c, std::ostream *out)
{
    *out << c.name;
}

class QuoteAcceptStageMove : public QuoteDetailScreens,
                             public testing::WithParamInterface<AcceptStageCase> { };

TEST_P(QuoteAcceptStageMove, WhatTheAcceptDialogSaysIsWhereTheProjectGoes)
{
    const AcceptStageCase &c = GetParam();
    if (c.changedOnceRead) {
        testsupport::awaitTask(readProviderFuture(container, crmWorkflowSettingsProvider));
        const QString company = container.read(authProvider).user->company->id;
        sendElsewhere("PUT", u"/companies/"_s + company + u"/settings/crm-workflow"_s,
            Json { { "automatic_transitions", Json { { "quote_accepted_internally", c.rule } } } });
    } else if (!c.rule.is_null()) {
        putStageRule(container, "quote_accepted_internally", c.rule);
    }
    if (c.sent) {
        post(u"/quotes/"_s + quoteId + u"/send"_s,
            Json { { "email", "ann@lee.com" }, { "send_link", true } });
    }
    ASSERT_EQ(boardSlug(), c.before);
    acceptAndCheckTheAnnouncedMove(c.after);
}

INSTANTIATE_TEST_SUITE_P(QuotePage, QuoteAcceptStageMove,
    testing::Values(AcceptStageCase { "BeforeSending", false, nullptr, "design", "design" },
        AcceptStageCase { "AfterSending", true, nullptr, "quoted", "approved" },
        AcceptStageCase { "RuleOff", true,
            Json { { "enabled", false }, { "from_slug", "quoted" }, { "to_slug", "approved" } },
            "quoted", "quoted" },
        AcceptStageCase { "RuleTurnedOffElsewhereOnceRead", true,
            Json { { "enabled", false }, { "from_slug", "quoted" }, { "to_slug", "approved" } },
            "quoted", "quoted", true },
        AcceptStageCase { "RuleWaitsForAConfirmation", true,
            Json { { "enabled", true }, { "from_slug", "quoted" }, { "to_slug", "approved" },
                { "require_confirmation", true } },
            "quoted", "quoted" },
        AcceptStageCase { "RuleToTheCompanysFieldMeasure", true,
            Json { { "enabled", true }, { "from_slug", "quoted" }, { "to_slug", "template" } },
            "quoted", "template" }),
    [](const testing::TestParamInfo<AcceptStageCase> &info) {
        return std::string(info.param.name);
    });

// A quote made in the editor for a project, by the company's quote_created rule.
struct CreateStageCase {
    const char *name;
    Json rule; // null: the built-in one, from Lead to Design
    bool freshProject; // a new project in Lead, else the Smith kitchen already in Design
    const char *after; // where the quote's creation leaves the project
};

void PrintTo(const CreateStageCase &c, std::ostream *out)
{
    *out << c.name;
}

class QuoteCreationStageMove : public QuoteDetailScreens,
                               public testing::WithParamInterface<CreateStageCase> { };

TEST_P(QuoteCreationStageMove, WhatTheNewQuotesNoticeSaysIsWhereTheProjectGoes)
{
    const CreateStageCase &c = GetParam();
    if (!c.rule.is_null())
        putStageRule(container, "quote_created", c.rule);
    if (c.freshProject) {
        projectId = idText(post(u"/projects"_s,
            Json { { "title", "Lee pantry" }, { "client_id", storedProject()["client_id"] } }));
    }
    const std::string before = boardSlug();

    open(u"/quotes/create?projectId="_s + projectId, QLocale(QLocale::English), QSize(1280, 900));
    type(u"quoteFormName"_s, u"Pantry offer"_s);
    type(u"quoteLineName0"_s, u"Pantry - Tall 84"_s);
    type(u"quoteLineQty0"_s, u"2"_s);
    type(u"quoteLinePrice0"_s, u"612.50"_s);
    click(u"quoteFormSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice().startsWith(u"Quote created"_s); }))
        << notice().toStdString();
    const QString said = notice();

    EXPECT_EQ(boardSlug(), c.after);
    const std::optional<KanbanStage> went = before != c.after
        ? std::optional(KanbanStage::fromJson(storedProject()["kanban_stage"]))
        : std::nullopt;
    EXPECT_EQ(said, quoteCreationNotice(went, AppLocalizations(u"en"_s)));
}

INSTANTIATE_TEST_SUITE_P(QuotePage, QuoteCreationStageMove,
    testing::Values(CreateStageCase { "FromLeadByTheBuiltInRule", nullptr, true, "design" },
        CreateStageCase { "RuleOff",
            Json { { "enabled", false }, { "from_slug", "lead" }, { "to_slug", "design" } }, true,
            "lead" },
        CreateStageCase { "ProjectPastTheRulesStage", nullptr, false, "design" }),
    [](const testing::TestParamInfo<CreateStageCase> &info) {
        return std::string(info.param.name);
    });

} // namespace quotedetailscreentest
