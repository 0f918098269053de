#pragma once

#include <QWidget>

/// The bar at the top of the live chat panel, in the primary colour: a back arrow (or the
/// support icon), the title with an optional subtitle, and the info, actions and minimise
/// buttons that apply.
class LiveChatHeader : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title;
        QString subtitle;
        bool back = false;
        bool info = false;
        bool actions = false;
        QString actionsTooltip;
        QString minimizeTooltip;
        QString infoTooltip;
    };

    LiveChatHeader(const Options &options, QWidget *parent);

signals:
    void backRequested();
    void infoRequested();
    void actionsRequested();
    void minimizeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
};
