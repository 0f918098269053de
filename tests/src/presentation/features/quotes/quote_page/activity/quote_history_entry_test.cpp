// One step of a quote's history as the card draws it: who acted, to whom it went, which follow-up
// it was; its pictures go to build/ui-renders/quote-history-*.png.

#include "data/models/quotes/quote_approval_history.h"
#include "l10n/app_localizations.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/features/quotes/quote_page/activity/quote_history_card.h"

#include "ui/theme_controller.h"

#include "../../../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace quotehistoryentrytest {

using Json = nlohmann::ordered_json;

// Adds the two ids that the cases leave out, so that their JSON lists only the fields under test.
// The object is taken by value, and an id already in it would be overwritten.
QuoteApprovalHistory entryOf(Json fields)
{
    fields["id"] = "h1";
    fields["quote_id"] = "q1";
    return QuoteApprovalHistory::fromJson(fields);
}

// An ElidedLine is tried first because its fullText() gives the whole text even when the row is
// too narrow to show it. A missing widget gives a null QString, which compares equal to an empty
// one, so an expected "" covers both a line left out and a line without text.
QString shown(QWidget *row, const char *name)
{
    if (auto *line = row->findChild<ElidedLine *>(QString::fromLatin1(name)))
        return line->fullText();
    const auto *label = row->findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

// Expected texts are UTF-8 literals, and an empty one stands for a line that is not shown.
struct EntryCase {
    const char *name;
    const char *language;
    const char *json;
    const char *label;
    const char *actor; // nullptr: no "By" line
    bool actorIcon;
    const char *recipient;
    const char *followUp;
    const char *comment;
};

class QuoteHistoryEntry : public testing::TestWithParam<EntryCase> { };

TEST_P(QuoteHistoryEntry, ShowsWhoActedToWhomAndWhichFollowUp)
{
    const EntryCase &c = GetParam();
    // The row has no parent widget, so the unique_ptr owns it and deletes its children with it.
    // The localizations are a temporary that ends with this statement, so the row is read after
    // they are gone.
    const std::unique_ptr<QWidget> row(quoteHistoryEntry(
        entryOf(Json::parse(c.json)), AppLocalizations(QString::fromLatin1(c.language))));
    EXPECT_EQ(shown(row.get(), "quoteHistoryLabel"), QString::fromUtf8(c.label));
    EXPECT_EQ(shown(row.get(), "quoteHistoryActor"), QString::fromUtf8(c.actor ? c.actor : ""));
    // The icon of the kind of actor stands beside a name the backend logged, not beside the
    // name of the embedded user.
    const QWidget *actor = row->findChild<QLabel *>(u"quoteHistoryActor"_s);
    // The icon is detected through the layout: an actor label beside an icon sits in a container
    // of its own, while a plain one is a direct child of the row. Without an actor label the
    // result is false. Changing how the row nests its label therefore changes this check.
    EXPECT_EQ(actor && actor->parentWidget() != row.get(), c.actorIcon);
    EXPECT_EQ(shown(row.get(), "quoteHistoryRecipient"), QString::fromUtf8(c.recipient));
    EXPECT_EQ(shown(row.get(), "quoteHistoryFollowUp"), QString::fromUtf8(c.followUp));
    EXPECT_EQ(shown(row.get(), "quoteHistoryComment"), QString::fromUtf8(c.comment));
}

// The follow-up number is accepted as 2 and as the string "3". "Follow-up #" stays the same in
// Portuguese and Spanish while the action label is translated. A name of two blanks still counts
// as a name, giving "By:" and three spaces, whereas an empty recipient gives no text. A label sent
// by the backend is used even in Spanish. The last argument names each test after its case, so
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Entries, QuoteHistoryEntry,
    testing::Values(
        EntryCase { "followUpToTheClient", "en",
            R"({"action":"follow_up_sent","actor_type":"system","actor_name":"Torvanel",
                "recipient_email":"ana.souza@example.com","metadata":{"follow_up_number":2}})",
            "Follow-up sent", "By: Torvanel", true, "ana.souza@example.com", "Follow-up #2", "" },
        EntryCase { "followUpNumberAlikeInPortuguese", "pt",
            R"({"action":"follow_up_sent","metadata":{"follow_up_number":"3"}})",
            "Follow-up enviado", nullptr, false, "", "Follow-up #3", "" },
        EntryCase { "followUpNumberAlikeInSpanish", "es",
            R"({"action":"follow_up_sent","metadata":{"follow_up_number":1,"channel":"email"}})",
            "Seguimiento enviado", nullptr, false, "", "Follow-up #1", "" },
        EntryCase { "userNameWithoutIcon", "en",
            R"({"action":"approved","comment":"Margins checked",
                "user":{"id":"7","name":"Bo Lindqvist","email":"bo@example.com"}})",
            "Approved", "By: Bo Lindqvist", false, "", "", "Margins checked" },
        EntryCase { "blankActorNameStillNamed", "en",
            R"({"action":"viewed","actor_type":"client","actor_name":"  ","recipient_email":""})",
            "Viewed", "By:   ", true, "", "", "" },
        EntryCase { "backendLabelWins", "es",
            R"({"action":"sent","action_label":"Sent with the PDF","metadata":{}})",
            "Sent with the PDF", nullptr, false, "", "", "" }),
    [](const auto &info) { return std::string(info.param.name); });

// One rendering: the window width in pixels, the theme and the language, which together also form
// the picture's file name.
struct HistoryLook {
    int width;
    bool dark;
    const char *language;
};

class QuoteHistoryRender : public testing::TestWithParam<HistoryLook> { };

TEST_P(QuoteHistoryRender, IntoAPngFileWithReadableTexts)
{
    const HistoryLook &c = GetParam();
    // The theme is application-wide and is set before any widget is created, so the rows are built
    // with its colours.
    testsupport::applyAppTheme(c.dark);
    const AppLocalizations l10n(QString::fromLatin1(c.language));
    QWidget window;
    window.setAutoFillBackground(true);
    auto *column = new QVBoxLayout(&window);
    // Four kinds of entry in one column; the long address and the long comment put the 500 pixel
    // width under strain. Adding a row to the layout hands it to the window, which deletes it at
    // the end of the test.
    for (const char *json : {
             R"({"action":"created","actor_type":"user","actor_name":"Ana Souza",
                 "created_at":"2027-01-04T09:15:00Z"})",
             R"({"action":"sent","actor_type":"user","actor_name":"Ana Souza",
                 "recipient_email":"marcenaria.almeida.compras@example.com.br",
                 "created_at":"2027-01-04T09:20:00Z"})",
             R"({"action":"follow_up_sent","actor_type":"system","actor_name":"Torvanel",
                 "recipient_email":"marcenaria.almeida.compras@example.com.br",
                 "metadata":{"follow_up_number":2},"created_at":"2027-01-06T08:00:00Z"})",
             R"({"action":"rejected_by_client","actor_type":"client","actor_name":"Rita Almeida",
                 "comment":"The island top should be quartz, not granite; please send a new quote.",
                 "created_at":"2027-01-07T17:42:00Z"})" })
        column->addWidget(quoteHistoryEntry(entryOf(Json::parse(json)), l10n));
    // The stretch takes the spare height, so the rows keep their natural size at the top instead
    // of spreading over the 520 pixels.
    column->addStretch(1);
    window.resize(c.width, 520);
    window.show();
    // Pending layout work has to be done before the grab, or the picture and the contrast check
    // could see rows at outdated sizes.
    testsupport::settleLayouts();
    // The first look gives "quote-history-1280-en-light.png". Two looks with the same width,
    // language and theme would write to the same file.
    const QString name = u"quote-history-%1-%2-%3.png"_s.arg(c.width)
                             .arg(QString::fromLatin1(c.language))
                             .arg(c.dark ? u"dark"_s : u"light"_s);
    EXPECT_TRUE(window.grab().toImage().save(testsupport::renderFolder() + u'/' + name));
    // Returns the texts that fail the contrast check; they are joined into the failure message,
    // one to a line.
    const QStringList unreadable = testsupport::unreadableTexts(&window);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    // Puts the shared theme back to light for the tests that follow. The checks above are EXPECT
    // rather than ASSERT, so a failed one does not return early and skip this.
    ui::applyTheme(ui::Theme::light());
}

INSTANTIATE_TEST_SUITE_P(Looks, QuoteHistoryRender,
    testing::Values(HistoryLook { 1280, false, "en" }, HistoryLook { 1280, true, "pt" },
        HistoryLook { 500, true, "en" }, HistoryLook { 500, false, "es" }),
    [](const auto &info) {
        // Gives names such as "500_es_light"; GoogleTest allows only letters, digits and
        // underscores here, hence no hyphens as in the file name.
        return std::to_string(info.param.width) + "_" + info.param.language
            + (info.param.dark ? "_dark" : "_light");
    });

} // namespace quotehistoryentrytest
