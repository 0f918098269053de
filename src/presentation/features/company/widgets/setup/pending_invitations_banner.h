#pragma once

#include "presentation/features/company/providers/pending_invitation_rows.h"

#include <QWidget>

#include <functional>

class AppLocalizations;

namespace ui {
class Button;
}

/// The invitations waiting for the signed-in user, each with a button that accepts it. Hidden
/// while loading, after a failure and when there is none.
class PendingInvitationsBanner : public QWidget {
    Q_OBJECT
public:
    explicit PendingInvitationsBanner(QWidget *parent = nullptr);

    void showRows(const QList<PendingInvitationRow> &rows);
    /// While an acceptance runs every button is disabled and shows a loader.
    void setAccepting(bool accepting);
    [[nodiscard]] const QList<ui::Button *> &acceptButtons() const { return _buttons; }

signals:
    void acceptRequested(const QString &token);

private:
    void paintEvent(QPaintEvent *event) override;

    QList<PendingInvitationRow> _rows;
    QList<ui::Button *> _buttons;
    bool _accepting = false;
};
