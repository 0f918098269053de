#pragma once

#include <QObject>

#include <functional>

class QWidget;

/// Reads a page's data again each time the page is shown (back from a page above it, from another
/// tab, or built again over holders that outlived it), when its window is active again, every
/// half minute while it stays on screen in the active application, and on the refresh keys (F5),
/// so that what others changed meanwhile shows without a restart. Belongs to the page.
class PageRefresh : public QObject {
    Q_OBJECT
public:
    PageRefresh(QWidget *page, std::function<void()> reread);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rereadIfShown();

    QWidget *_page;
    std::function<void()> _reread;
    bool _wentAway = false; // the window was left for another since the page was shown
};
