/*
 * Renders the support pages to named images for three languages at two widths, from answers
 * scripted on the server. One parameterized test walks through the filled, empty and failed lists
 * and then a resolved and an open thread. For each view it scripts the answer, moves the clock on,
 * opens the route and waits for a widget that belongs to that view before rendering, so that a
 * picture is not taken of a page still loading or of the view before it.
 */
#include "tickets_fixture.h"

#include "ui/navigation/tab_bar.h"

using namespace Qt::StringLiterals;

namespace ticketsrendertest {

using testsupport::ScriptedReply;
using ticketstest::Json;

// One combination to render: the language goes into the names, the locale sets how the page is
// opened, and the width is in pixels.
struct Look {
    const char *language;
    QLocale locale;
    int width;
};

// A ticket that fills the detail page as far as one can: a rating, metadata, an image on the
// ticket, a user's message with a file and a staff answer with markup. The test derives its open
// variant from a copy.
Json detailTicket()
{
    // The admin flag decides the author and the attachments together: the user's message carries a
    // PDF, the staff's an empty array.
    const auto message = [](const char *id, const char *text, bool admin) {
        return Json { { "id", id }, { "message", text },
            { "user",
                { { "name", admin ? "Equipe Torvanel" : "Ana Souza" }, { "is_admin", admin } } },
            { "attachments",
                admin
                    ? Json::array()
                    : Json::array({ { { "id", "f1" }, { "filename", "planta-cozinha-final-v3.pdf" },
                        { "size", "2,4 MB" }, { "is_image", false } } }) },
            { "created_at", "2025-03-07T15:00:00Z" } };
    };
    return Json { { "id", "5" }, { "ticket_number", "TKT-2025-00005" },
        { "subject", "A gaveta da ilha não abre no desenho da cozinha" },
        { "description", "Ao arrastar a gaveta de 60 cm ela trava em 45°." },
        { "category", "bug_report" }, { "priority", "urgent" }, { "status", "resolved" },
        { "satisfaction_rating", 4 },
        { "metadata",
            { { "system_module", "drawing_tool" }, { "steps_to_reproduce", "Abrir o desenho" } } },
        { "attachments",
            Json::array({ { { "id", "a1" }, { "filename", "captura.png" }, { "size", "310 KB" },
                { "is_image", true } } }) },
        { "messages",
            Json::array({ message("m1", "Segue a planta atualizada.", false),
                message("m2", "<p>Obrigado! Corrigimos na versão <b>4.2</b>.</p>", true) }) },
        { "created_at", "2025-03-07T14:30:00Z" } };
}

class TicketsRender : public ticketstest::TicketsScreenTest,
                      public testing::WithParamInterface<Look> {
protected:
    // Joins view, language and width, so the renders of different looks do not overwrite each
    // other: "tickets" in pt-BR at 500 gives "support-tickets-pt-BR-500".
    QString name(const char *what) const
    {
        return u"support-%1-%2-%3"_s.arg(QString::fromLatin1(what),
            QString::fromLatin1(GetParam().language), QString::number(GetParam().width));
    }

    void showTickets(const Json &page, int status = 200)
    {
        // Past the client's memory of the last answer.
        clock->moveAhead(60'000);
        // Scripted before the page opens, since opening it already reads the list. Scripting the
        // same path again takes the place of the answer before.
        server.script("GET", u"/api/v1/support/tickets"_s, ScriptedReply::json(status, page));
        open(u"/support-tickets"_s, GetParam().locale, QSize(GetParam().width, 900));
        auto *tabs = shown<ui::TabBar>(u"supportTabs"_s);
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(2).center());
    }
};

TEST_P(TicketsRender, TheTicketsListItsEmptyAndFailedViewsAndTheThread)
{
    signInScripted();
    // Six cards of a longer list: the counts, 21 open and 12 closed, are those of the labels and
    // need not match the cards.
    showTickets(ticketstest::ticketPage(1, 6, 1, 2, 21, 12));
    ASSERT_NE(shown<QWidget>(u"ticketCard_1"_s), nullptr);
    render(name("tickets"));

    showTickets(ticketstest::ticketPage(1, 0, 1, 1, 0, 0));
    ASSERT_NE(shown<QWidget>(u"ticketsEmpty"_s), nullptr);
    render(name("tickets-empty"));

    // The status 500 is what makes this the failed view; the body has no tickets to fall back on.
    showTickets(Json { { "success", false }, { "message", "falhou" } }, 500);
    ASSERT_NE(shown<QWidget>(u"ticketsError"_s), nullptr);
    render(name("tickets-error"));

    server.script("GET", u"/api/v1/support/tickets/5"_s,
        ScriptedReply::json(200, authtest::envelope(detailTicket())));
    // The client remembers answers by time, so a minute passes before the detail is read, and
    // again before its second reading below.
    clock->moveAhead(60'000);
    open(u"/support-tickets/5"_s, GetParam().locale, QSize(GetParam().width, 900));
    ASSERT_NE(shown<QWidget>(u"ticketDetailHeader"_s), nullptr);
    render(name("detail"));

    // An open ticket has no rating, so that field is erased along with the change of status.
    Json open = detailTicket();
    open["status"] = "waiting_customer";
    open.erase("satisfaction_rating");
    server.script(
        "GET", u"/api/v1/support/tickets/5"_s, ScriptedReply::json(200, authtest::envelope(open)));
    clock->moveAhead(60'000);
    // The local Json named open hides the fixture's function, hence the explicit this.
    this->open(u"/support-tickets/5"_s, GetParam().locale, QSize(GetParam().width, 900));
    // The header would also be there for the resolved ticket; the resolve bar appears for the open
    // one, so it proves that the new answer is on the page.
    ASSERT_NE(shown<QWidget>(u"ticketResolveBar"_s), nullptr);
    render(name("detail-open"));
}

// Three languages at a wide and a narrow window make six runs.
INSTANTIATE_TEST_SUITE_P(Looks, TicketsRender,
    testing::Values(Look { "en", QLocale(QLocale::English), 1280 },
        Look { "en", QLocale(QLocale::English), 500 },
        Look { "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil), 1280 },
        Look { "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil), 500 },
        Look { "es", QLocale(QLocale::Spanish), 1280 },
        Look { "es", QLocale(QLocale::Spanish), 500 }),
    [](const auto &info) {
        // GoogleTest allows just letters, digits and underscores in these names, so the hyphen is
        // dropped: pt-BR at 1280 becomes "ptBR_1280".
        return QString::fromLatin1(info.param.language).remove(u'-').toStdString() + "_"
            + std::to_string(info.param.width);
    });

} // namespace ticketsrendertest
