/*
 * Puts content in a frameless scroll area and ties a pull-to-refresh helper to the callback.
 */
#include "presentation/common/widgets/page/card_list_scroll.h"

#include "ui/progress/pull_to_refresh.h"

#include <QScrollArea>

QScrollArea *cardListScroll(const QString &name, QWidget *content, std::function<void()> refresh)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto *pull = new ui::PullToRefresh(scroll);
    // With the scroll area as context, the connection and the callback it holds end when the area
    // is destroyed.
    QObject::connect(pull, &ui::PullToRefresh::refreshRequested, scroll,
        [refresh = std::move(refresh)] { refresh(); });
    return scroll;
}
