/*
 * Builds a scrolling column of support ticket cards, times its first painting, then scrolls the
 * same window to the end and reports the frames. The first painting has to come first: it shows
 * and lays out the cards, which gives the scroll bar its range.
 */
#include "support_import_bench_figures.h"

#include "presentation/features/support/tickets/ticket_card.h"

#include "list_bench.h"
#include "scroll_frames.h"

#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTickets = 300;
constexpr int kStep = 120;

// The remainders vary the cards: i = 9 gives category 2, priority 1, status 3, four messages and
// no attachments.
QList<SupportTicket> tickets(const QDateTime &now)
{
    QList<SupportTicket> made;
    for (int i = 0; i < kTickets; ++i) {
        SupportTicket ticket;
        ticket.id = QString::number(i + 1);
        // Padded to five digits, so the first is TKT-2025-00001.
        ticket.ticketNumber = u"TKT-2025-%1"_s.arg(i + 1, 5, 10, QChar(u'0'));
        ticket.subject = u"Porta do armário nº %1 não fecha direito depois da montagem"_s.arg(i);
        ticket.category = TicketCategory(i % 7);
        ticket.priority = TicketPriority(i % 4);
        ticket.status = TicketStatus(i % 6);
        ticket.messagesCount = i % 5;
        ticket.attachmentsCount = i % 3;
        // Each ticket is an hour older than the one before, counted from the same `now` the cards
        // get.
        ticket.createdAt = DateTime::fromQDateTime(now.addSecs(-qint64(i) * 3600));
        made.append(ticket);
    }
    return made;
}

} // namespace

void reportTicketsFigures()
{
    bench::ListWindow window;
    const QDateTime now = QDateTime::currentDateTime();
    QElapsedTimer clock;
    // Started before the cards exist, so the time covers making the tickets, building the cards
    // and painting.
    clock.start();
    auto *scroll = new QScrollArea(&window.widget());
    scroll->setWidgetResizable(true);
    auto *host = new QWidget;
    auto *column = new QVBoxLayout(host);
    for (const SupportTicket &ticket : tickets(now))
        column->addWidget(new TicketCard(
            ticket, now, [] {}, host));
    // Set once the host has its layout, as QScrollArea requires; the area then owns the host and,
    // through it, the cards.
    scroll->setWidget(host);
    const double painted = window.paintedAfter(*scroll, clock);
    std::printf("tickets: %d cards built and painted in %.1f ms\n", kTickets, painted);
    const std::vector<double> frames
        = bench::scrollFrames(*scroll->verticalScrollBar(), window.widget(), window.frame(), kStep);
    bench::reportScrollFrames(frames, kStep);
}
