/*
 * Rounds popup windows in one of two ways, chosen by whether the window system blends: a
 * translucent background, or a mask cut to the rounded shape. An event filter on the application
 * catches each QMenu as it is polished and hands it to clearPopupCorners(), which other popups can
 * be passed to directly. A named child object marks the application or a popup as already handled.
 */
#include "ui/menu_corners.h"

#include "ui/theme.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainterPath>
#include <QRegion>

#ifdef TORVANEL_UI_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

using namespace Qt::StringLiterals;

namespace ui {

namespace {

const auto kPopupCornersName = u"popupCorners"_s;

// Where nothing blends, the window is cut to its rounded shape whenever its size changes.
class PopupShape final : public QObject {
public:
    PopupShape(double radius, QWidget &popup)
        : QObject(&popup)
        , _radius(radius)
    {
        // The popup owns this filter, and the name is what clearPopupCorners() looks for before it
        // installs a second one.
        setObjectName(kPopupCornersName);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            auto *popup = static_cast<QWidget *>(watched);
            QPainterPath rounding;
            rounding.addRoundedRect(QRectF(popup->rect()), _radius, _radius);
            // A mask keeps the size it was made with, so it is rebuilt from the current rect each
            // time; an old one would cut a grown popup short.
            popup->setMask(QRegion(rounding.toFillPolygon().toPolygon()));
        }
        return false;
    }

private:
    double _radius;
};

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
            // The filter sees events of all kinds of objects, so the cast comes back null for
            // whatever is not a menu.
            if (menu && !menu->testAttribute(Qt::WA_WState_Created))
                clearPopupCorners(*menu, theme().components.menu.radius);
        }
        return false;
    }
};

#ifdef TORVANEL_UI_XCB
// Whether a compositing manager holds the selection named for one of the display's screens.
bool compositorRuns(xcb_connection_t *connection)
{
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen) {
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
        // The 1 asks only for an atom that already exists. If no client has ever named, say,
        // _NET_WM_CM_S0, the reply is none, nobody can own that selection, and the screen is
        // skipped.
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.constData()),
            nullptr);
        const xcb_atom_t selection = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
        // The caller owns xcb replies and frees them; a failed request gives null, which free()
        // accepts. The atom is copied out first.
        std::free(atom);
        if (selection == XCB_ATOM_NONE)
            continue;
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        const bool owned = owner && owner->owner != XCB_NONE;
        std::free(owner);
        if (owned)
            return true;
    }
    return false;
}
#endif

} // namespace

void clearMenuCorners(QApplication &app)
{
    if (app.findChild<QObject *>(u"menuCorners"_s, Qt::FindDirectChildrenOnly))
        return;
    auto *corners = new MenuCorners(&app);
    corners->setObjectName(u"menuCorners"_s);
    app.installEventFilter(corners);
}

bool windowSystemBlends()
{
#ifdef TORVANEL_UI_XCB
    if (QGuiApplication::platformName() != u"xcb"_s)
        return true;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without a connection there is no one to ask, and blending is assumed.
    return !x11 || !x11->connection() || compositorRuns(x11->connection());
#else
    return true;
#endif
}

void clearPopupCorners(QWidget &popup, double radius)
{
    if (popup.findChild<QObject *>(kPopupCornersName, Qt::FindDirectChildrenOnly))
        return;
    if (windowSystemBlends()) {
        popup.setAttribute(Qt::WA_TranslucentBackground);
        // This branch installs no filter, so an empty child carries the name that makes later
        // calls return early.
        auto *marker = new QObject(&popup);
        marker->setObjectName(kPopupCornersName);
        return;
    }
    popup.setAttribute(Qt::WA_TranslucentBackground, false);
    popup.installEventFilter(new PopupShape(radius, popup));
}

} // namespace ui
