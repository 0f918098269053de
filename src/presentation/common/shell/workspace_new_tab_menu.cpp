/*
 * Lists the catalog as menu items and paints a check after the sections that are already open. An
 * item's position in the catalog travels in its action's data, by which the chosen action is
 * turned back into its entry; the open mark travels as a dynamic property that painting reads.
 */
#include "presentation/common/shell/workspace_new_tab_menu.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCheckSize = 14;
constexpr int kCheckGap = 8;
const char *const kOpenProperty = "workspaceTabOpen";

bool isOpen(const WorkspaceTabsState &state, const QString &route)
{
    for (const WorkspaceTab &tab : state.tabs) {
        // Either route is enough, so a tab whose current route differs from `route()` can mark two
        // sections.
        if (tab.currentRoute() == route || tab.route() == route)
            return true;
    }
    return false;
}

} // namespace

WorkspaceNewTabMenu::WorkspaceNewTabMenu(
    const QList<WorkspaceTabSpec> &catalog, const WorkspaceTabsState &state, QWidget *parent)
    : ui::PopupMenu(parent)
    , _catalog(catalog)
{
    setObjectName(u"workspaceNewTabMenu"_s);
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        const WorkspaceTabSpec &spec = catalog.at(i);
        QAction *action = addItem(spec.icon, spec.label, QVariant::fromValue(i));
        action->setProperty(kOpenProperty, isOpen(state, spec.route));
    }
}

std::optional<WorkspaceTabSpec> WorkspaceNewTabMenu::specOf(const QAction *action) const
{
    // Expects an action added by the constructor, whose data is its index in `_catalog`.
    const qsizetype index = action->data().value<qsizetype>();
    if (index < 0 || index >= _catalog.size())
        return std::nullopt;
    return _catalog.at(index);
}

void WorkspaceNewTabMenu::paintEvent(QPaintEvent *event)
{
    ui::PopupMenu::paintEvent(event);
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    const QFontMetrics metrics(t.font(t.text.labelLarge));
    for (QAction *action : actions()) {
        if (!action->property(kOpenProperty).toBool())
            continue;
        const QRect area = actionGeometry(action);
        // The 40 before the text must agree with where the base class starts it: a label 100 wide
        // puts the check at left + 148.
        const int x
            = area.left() + 12 + 20 + 8 + metrics.horizontalAdvance(action->text()) + kCheckGap;
        ui::paintIcon(painter,
            QRectF(x, area.center().y() - kCheckSize / 2.0, kCheckSize, kCheckSize), u"check"_s,
            t.colors.primary);
    }
}

QSize WorkspaceNewTabMenu::sizeHint() const
{
    return ui::PopupMenu::sizeHint() + QSize(kCheckGap + kCheckSize, 0);
}

std::optional<WorkspaceTabSpec> chooseNewTab(
    QWidget *anchor, const QList<WorkspaceTabSpec> &catalog, const WorkspaceTabsState &state)
{
    // Without a parent: the host may go while its menu is open.
    WorkspaceNewTabMenu menu(catalog, state, nullptr);
    QAction *chosen = menu.exec(anchor->mapToGlobal(QPoint(0, anchor->height())));
    if (!chosen)
        return std::nullopt;
    // The entry is returned by value, as the menu and its actions end with this function.
    return menu.specOf(chosen);
}
