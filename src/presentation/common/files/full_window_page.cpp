/*
 * Lays a child widget over the whole of its window: `present` sizes, shows, raises and focuses it,
 * and an event filter on the window repeats the sizing at each resize.
 */
#include "presentation/common/files/full_window_page.h"

#include <QEvent>
#include <QKeyEvent>

FullWindowPage::FullWindowPage(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    window->installEventFilter(this);
}

void FullWindowPage::present()
{
    setGeometry(parentWidget()->rect());
    show();
    raise();
    // Key presses go to the focused widget, so Escape can reach `keyPressEvent` from here on.
    setFocus();
}

bool FullWindowPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void FullWindowPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
