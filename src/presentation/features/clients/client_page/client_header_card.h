#pragma once

#include "data/models/clients/client.h"

#include <QWidget>

#include <functional>

/// A line under the client's name: an icon and a label. With an action it reads as a link,
/// in the primary colour with a chevron, and the whole line takes the click; without one it is
/// muted text.
class ClientHeaderLink : public QWidget {
    Q_OBJECT
public:
    ClientHeaderLink(const QString &icon, const QString &label, std::function<void()> onTap,
        QWidget *parent = nullptr);

    [[nodiscard]] bool isLink() const { return bool(_onTap); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::function<void()> _onTap;
    bool _hovered = false;
};

/// What the client's header card opens.
struct ClientHeaderActions {
    std::function<void()> openAccount;
    std::function<void()> openProjects;
    std::function<void()> openOnQuickBooks;
    std::function<void()> editAvatar;
};

/// The client's header card: picture, name, account and projects lines, tags and the
/// QuickBooks sync line.
class ClientHeaderCard : public QWidget {
    Q_OBJECT
public:
    ClientHeaderCard(const Client &client, ClientHeaderActions actions, QWidget *parent = nullptr);
};
