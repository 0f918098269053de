#include "../quote_page_fixture.h"

#include "l10n/app_localizations.h"
#include "presentation/features/quotes/quote_page/stage_move_notice.h"

namespace quotedetailscreentest {

// The quote of 2 x 450, 300 and 900 less 10 % on the Smith kitchen, whose creation moved the
// project from Lead to Design; `sent` sends it first, which moves the project on to Quoted.
struct AcceptStageCase {
    const char *name;
    bool sent;
    Json rule; // the company's quote_accepted_internally rule; null: the built-in one
    const char *before; // the stage the project stands in when the quote is accepted
    const char *after; // where the acceptance leaves it
};

void PrintTo(const AcceptStageCase &c, std::ostream *out)
{
    *out << c.name;
}

class QuoteAcceptStageMove : public QuoteDetailScreens,
                             public testing::WithParamInterface<AcceptStageCase> {
protected:
    Json project()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/projects/"_s + projectId, {}, http::RequestOptions {}))
            .data["data"];
    }

    std::string boardSlug() { return project()["kanban_stage"].value("slug", ""); }

    /// The texts of the accept dialog's labels, once it is shown.
    QStringList acceptDialogTexts()
    {
        QWidget *dialog = nullptr;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            dialog = shown<QWidget>(u"markAcceptedDialog"_s);
            return dialog != nullptr;
        }));
        QStringList texts;
        if (dialog) {
            for (QLabel *label : dialog->findChildren<QLabel *>())
                texts.append(label->text());
        }
        return texts;
    }
};

TEST_P(QuoteAcceptStageMove, WhatTheAcceptDialogSaysIsWhereTheProjectGoes)
{
    const AcceptStageCase &c = GetParam();
    if (!c.rule.is_null()) {
        const QString company = container.read(authProvider).user->company->id;
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->put(u"/companies/"_s + company + u"/settings/crm-workflow"_s,
                                       Json { { "automatic_transitions",
                                           Json { { "quote_accepted_internally", c.rule } } } }));
    }
    if (c.sent) {
        post(u"/quotes/"_s + quoteId + u"/send"_s,
            Json { { "email", "ann@lee.com" }, { "send_link", true } });
    }
    ASSERT_EQ(boardSlug(), c.before);

    openQuote();
    clickCard(u"quoteAction_markAccepted"_s);
    const QStringList said = acceptDialogTexts();
    click(u"markAcceptedConfirm"_s);
    const bool moves = std::string_view(c.before) != c.after;
    // The move's own dialog, with its automations, comes only with a move.
    if (moves)
        click(u"moveStageConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return fetchQuote()["status"] == "accepted"; }))
        << "no dialog of a move is left waiting";
    EXPECT_EQ(boardSlug(), c.after);

    const Json stage = project()["kanban_stage"];
    const std::optional<KanbanStage> went
        = moves ? std::optional(KanbanStage::fromJson(stage)) : std::nullopt;
    const QString expected = acceptanceExplanation(went, AppLocalizations(u"en"_s));
    EXPECT_TRUE(said.contains(expected)) << said.join(u'\n').toStdString();
    if (went) {
        EXPECT_TRUE(said.join(u'\n').contains(u'"' + went->name + u'"'))
            << said.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(QuotePage, QuoteAcceptStageMove,
    testing::Values(AcceptStageCase { "BeforeSending", false, nullptr, "design", "design" },
        AcceptStageCase { "AfterSending", true, nullptr, "quoted", "approved" },
        AcceptStageCase { "RuleOff", true,
            Json { { "enabled", false }, { "from_slug", "quoted" }, { "to_slug", "approved" } },
            "quoted", "quoted" },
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

} // namespace quotedetailscreentest
