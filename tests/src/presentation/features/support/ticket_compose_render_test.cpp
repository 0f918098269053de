/*
 * Renders the ticket composing pages and the message thread in three languages and two widths, six
 * passes in all, each picture named after its state and a suffix of language and width. A pass
 * goes from the empty form through the refused and filled ones to the draft pill, then builds the
 * reply area and the thread on temporary hosts laid over the window. The order counts, because
 * each state grows out of the previous one, and each host is deleted before the next picture so
 * that nothing of it shows there.
 */
#include "ticket_compose_fixture.h"

#include "data/models/messaging/support_ticket.h"
#include "l10n/localization_scope.h"
#include "presentation/features/support/detail/ticket_message_bubble.h"
#include "presentation/features/support/draft/ticket_draft_pill.h"
#include "presentation/features/support/replies/ticket_reply_area.h"

#include "support/png_bytes.h"
#include "support/wait.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"

#include <QDateTime>
#include <QImage>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ticketcomposerendertest {

using testsupport::waitUntil;
using ticketcomposetest::TicketComposeTest;

// Encodes a plain 320 by 200 image as PNG, so attachments that should show a preview carry bytes
// that really decode.
QByteArray picture(Qt::GlobalColor colour)
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(colour);
    return testsupport::pngBytes(image);
}

const std::vector<std::pair<QLocale, const char *>> kLanguages {
    { QLocale(QLocale::English), "en" },
    { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
    { QLocale(QLocale::Spanish, QLocale::Spain), "es" },
};

// The creation page empty, filled and refused; the draft pill with no files, with three and
// capturing; the reply area with its chips and the question of a ticket waiting for the user:
// in every language at the wide and the narrow width, light and dark.
TEST_F(TicketComposeTest, ComposingPagesAreReadableInEveryLanguageAndWidth)
{
    signInToBackend(true);
    for (const auto &[locale, tag] : kLanguages) {
        for (const QSize size : { QSize(1280, 800), QSize(500, 800) }) {
            // For Brazilian Portuguese at the narrow size this gives pt_BR-500, so no pass
            // overwrites the pictures of another.
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            CreateTicketScreen *screen = openCreatePage(locale, size);
            ASSERT_NE(screen, nullptr);
            render(u"create_ticket_empty-"_s + suffix);

            // Submitted while the description is still empty, which is what brings up the refusal;
            // this has to come before describe().
            click(screen->findChild<SaveButtonBar *>(u"createTicketSubmitBar"_s)->button());
            render(u"create_ticket_error-"_s + suffix);

            describe(screen, u"O orçamento Nº 2024-118 não abre no celular\nAparece tela branca"_s);
            // Hands the files over directly in place of a drag. These three are also what the pill
            // counts in draft_pill_3 after the form is minimized.
            screen->handleDroppedFiles({ { u"orçamento_cozinha_dona_inês_final.pdf"_s, "%PDF" },
                { u"bancada_granito.png"_s, picture(Qt::darkCyan) }, { u"medidas.xlsx"_s, "PK" } });
            render(u"create_ticket_filled-"_s + suffix);

            click(screen->findChild<ui::IconButton *>(u"createTicketMinimize"_s));
            TicketDraftPill *shown = pill();
            ASSERT_NE(shown, nullptr);
            // The label and the parent are taken while the first pill is up, as hide() removes it
            // and the next pills are to look the same.
            const QString label = shown->label()->text();
            QPointer<QWidget> navigator = shown->parentWidget();
            render(u"draft_pill_3-"_s + suffix);
            container.read(ticketDraftOverlayProvider)->hide();

            // Shown again with an empty file list but the same label, which gives the pill without
            // files.
            container.read(ticketDraftOverlayProvider)->show({}, label, navigator, {});
            ASSERT_NE(pill(), nullptr);
            render(u"draft_pill_0-"_s + suffix);
            container.read(ticketDraftOverlayProvider)->hide();

            // The capture ends on the next turn; the bar is shown as it looks meanwhile.
            auto *host = new QWidget(window);
            host->setGeometry(window->rect());
            auto *capturing = new TicketDraftPill(host);
            capturing->setContent(label, 3, true);
            // Centres the pill by its size hint: a hint of 400 in a window of 1280 puts its left
            // edge at 440.
            capturing->move((size.width() - capturing->sizeHint().width()) / 2, 300);
            host->show();
            capturing->show();
            render(u"draft_pill_capturing-"_s + suffix);
            delete host;

            auto *thread = new QWidget(window);
            thread->setObjectName(u"replyHost"_s);
            thread->setGeometry(window->rect());
            auto *column = new QVBoxLayout(thread);
            column->addStretch(1);
            // Both callbacks stay empty because nothing is sent from this area; the stretch above
            // it keeps it at the foot of the host, as under a thread.
            auto *area = new TicketReplyArea(container,
                { .ticketId = u"1"_s,
                    .initialMessage = u"Segue a foto da bancada, obrigado!"_s,
                    .initialAttachments
                    = { { u"bancada_granito_preto.jpg"_s, picture(Qt::darkGray) },
                        { u"nota_fiscal_0042_cozinha.pdf"_s, "%PDF" },
                        { u"medidas.xlsx"_s, "PK" } },
                    .send = {},
                    .reopen = {} },
                thread);
            column->addWidget(area);
            // This status is what makes the area ask the user's question; the chip clicked below
            // is one of its answers.
            area->setTicketStatus(TicketStatus::WaitingCustomer);
            thread->show();
            render(u"ticket_reply_waiting-"_s + suffix);
            click(area->findChild<ui::Chip *>(u"ticketReplyStatusPendingReview"_s));
            render(u"ticket_reply_chosen-"_s + suffix);
            delete thread;

            // Messages without an author, from support the day before and from the user
            // earlier: their names and stamps read in the language.
            auto *bubbles = new QWidget(window);
            bubbles->setObjectName(u"threadHost"_s);
            bubbles->setGeometry(window->rect());
            // A plain child widget paints no background of its own, and without this the page
            // underneath would show between the bubbles.
            bubbles->setAutoFillBackground(true);
            auto *messages = new QVBoxLayout(bubbles);
            messages->addStretch(1);
            // A fixed present keeps relative stamps the same on every run; the two messages below
            // fall on 9 and 7 March.
            const QDateTime now(QDate(2026, 3, 10), QTime(10, 0));
            const auto bubble = [&](const char *id, const QString &text, bool fromSupport,
                                    const QDateTime &sent) {
                TicketMessage message;
                message.id = QString::fromLatin1(id);
                message.message = text;
                message.createdAt = DateTime::fromQDateTime(sent);
                messages->addWidget(new TicketMessageBubble(
                    { .message = message, .isFromSupport = fromSupport, .now = now }, bubbles));
            };
            bubble("1", u"A bancada chega na segunda-feira."_s, true, now.addDays(-1));
            bubble("2", u"Obrigado, estarei em casa."_s, false, now.addDays(-3));
            bubbles->show();
            render(u"ticket_thread-"_s + suffix);
            delete bubbles;
        }
    }
}

} // namespace ticketcomposerendertest
