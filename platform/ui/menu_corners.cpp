#include "ui/menu_corners.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

class MenuCorners final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Polished before its first showing: the window it is then given has room for the clear
        // corners only when asked for before it exists.
        if (event->type() == QEvent::Polish) {
            auto *menu = qobject_cast<QMenu *>(watched);
            if (menu && !menu->testAttribute(Qt::WA_WState_Created))
                menu->setAttribute(Qt::WA_TranslucentBackground);
        }
        return false;
    }
};

} // namespace

void clearMenuCorners(QApplication &app)
{
    if (app.findChild<QObject *>(u"menuCorners"_s, Qt::FindDirectChildrenOnly))
        return;
    auto *corners = new MenuCorners(&app);
    corners->setObjectName(u"menuCorners"_s);
    app.installEventFilter(corners);
}

} // namespace ui
