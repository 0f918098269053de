/*
 * Renders the dashboard and its reject dialog in three languages at two widths, from scripted
 * replies with fixed ids, texts and dates, so that each run draws the same content. The replies
 * are scripted once, and each pass then opens the page, waits for its parts, renders it, opens the
 * dialog over it, renders that and closes it. A pass must end with no modal dialog open, because a
 * modal dialog blocks input to the page of the next pass.
 */
#include "client_reviews_fixture.h"

#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"

#include "support/wait.h"

#include <QApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace clientreviewsrendertest {

using clientreviewstest::ClientReviewsTest;
using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Builds a review from common defaults, with is_approved derived from the status. The keys of
// `extra` are merged last and win: review 32 passes is_featured true, which replaces the default
// false.
Json scriptedReview(int id, const char *status, int rating, Json extra)
{
    Json review { { "id", id }, { "rating", rating }, { "status", status },
        { "is_approved", std::string_view(status) == "approved" }, { "is_featured", false },
        { "created_at", "2026-10-25T13:45:00Z" }, { "updated_at", "2026-10-25T13:45:00Z" } };
    review.update(extra);
    return review;
}

// The shop's reviews of each status, with a comment too long for three lines, the Google marks
// and a support ticket, and the figures of 23 reviews.
void scriptShopReviews(testsupport::ScriptedServer &server)
{
    // The reviews differ on purpose in what they carry: 31 names its client directly and 32
    // through a client object, 33 has no comment, and 34 has no client at all, so the cards are
    // drawn with parts absent too.
    const Json reviews = Json::array({
        scriptedReview(31, "pending", 5,
            { { "client_name", "João Araújo" },
                { "comment",
                    "Montagem impecável, equipe pontual e muito cuidadosa com o piso da "
                    "cozinha. Recomendo a todos os vizinhos do prédio, e já indiquei para a "
                    "minha irmã que mora em Niterói e quer trocar os armários do banheiro." },
                { "project", { { "id", 9 }, { "name", "Cozinha Rua dos Açores" } } },
                { "google_invited", true } }),
        scriptedReview(32, "approved", 4,
            { { "client", { { "id", 4 }, { "name", "Lucía Peña Muñoz" } } },
                { "is_featured", true }, { "comment", "Buen acabado, llegaron a tiempo." },
                { "google_invited", true }, { "google_clicked", true } }),
        scriptedReview(33, "approved", 3, { { "client_name", "Blue Oak Builders" } }),
        scriptedReview(34, "rejected", 1,
            { { "comment", "Buy cheap followers now" },
                { "support_ticket",
                    { { "id", 3 }, { "ticket_number", "1042" }, { "status", "open" } } } }),
    });
    server.script("GET", u"/api/v1/client-reviews"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", reviews } }));
    // The figures come in their own reply and need not match the four reviews listed. They agree
    // among themselves: 15 + 5 + 2 + 0 + 1 gives the total of 23, 15 of 23 is 65.2 percent, and 7
    // clicked of 12 invited is 58.333 percent.
    server.script("GET", u"/api/v1/client-reviews/statistics"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    { { "statistics",
                        Json::parse(R"({"total": 23, "pending": 4, "average": 4.52, "nps": 61,
                            "distribution": {"5": {"count": 15, "percentage": 65.2},
                                "4": {"count": 5, "percentage": 21.7}, "3": {"count": 2, "percentage": 8.7},
                                "2": {"count": 0, "percentage": 0}, "1": {"count": 1, "percentage": 4.3}},
                            "google": {"invited": 12, "clicked": 7, "conversion_rate": 58.333},
                            "invitations": {"total": 12, "pending": 2, "sent": 10, "completed": 7, "expired": 1},
                            "conversion_rate": 58.3})") } } } }));
}

// The page with its figures and cards, and the reject dialog, in every language at the wide
// and the narrow width, light and dark.
TEST_F(ClientReviewsTest, ThePageAndTheRejectDialogAreReadableInEveryLanguageAndWidth)
{
    signInScripted();
    // These two replies serve all six openings of the page, three languages by two widths.
    scriptShopReviews(server);
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 1100), QSize(500, 1400) }) {
            // Language and width make each image's name distinct, for instance en-1280 or
            // pt_BR-500.
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            ASSERT_NE(openDashboard(locale, size), nullptr);
            // The first and last cards and the figures are awaited, so the image is not taken
            // while the page is still loading.
            ASSERT_NE(card(u"31"_s), nullptr);
            ASSERT_NE(card(u"34"_s), nullptr);
            ASSERT_NE(shown<QWidget>(u"reviewStatisticsCard"_s), nullptr);
            render(u"client-reviews-"_s + suffix);

            // A QPointer turns null by itself when the dialog is destroyed, so it cannot be left
            // pointing at a deleted one.
            QPointer<QWidget> dialog;
            // The search for the dialog is started before the click that opens it. It writes to
            // the local above by reference, so the wait after the click has to finish within the
            // same pass.
            QTimer::singleShot(0, [&dialog] {
                auto *poll = new QTimer;
                poll->setInterval(10);
                QObject::connect(poll, &QTimer::timeout, poll, [poll, &dialog] {
                    auto *shownDialog
                        = qobject_cast<TextPromptDialog *>(QApplication::activeModalWidget());
                    if (!shownDialog || !shownDialog->isVisible())
                        return;
                    poll->stop();
                    poll->deleteLater();
                    // The dialog is only noted here and stays open, since it still has to be
                    // rendered.
                    dialog = shownDialog;
                });
                poll->start();
            });
            clickOnCard(u"31"_s, "reviewReject");
            ASSERT_TRUE(waitUntil([&] { return !dialog.isNull(); }));
            render(u"client-reviews-reject-"_s + suffix, dialog);
            // Closes the dialog without a rejection being sent, so review 31 can be used again in
            // the next pass.
            static_cast<QDialog *>(dialog.data())->reject();
            ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));
        }
    }
}

} // namespace clientreviewsrendertest
