#pragma once

#include "data/models/messaging/support_ticket.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

/// A ticket in the list: its number and status, the subject, the category, the priority, the
/// numbers of messages and attachments and its age. The whole card opens the ticket.
class TicketCard : public QWidget {
    Q_OBJECT
public:
    TicketCard(const SupportTicket &ticket, const QDateTime &now, std::function<void()> onTap,
        QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> _onTap;
};
