#pragma once

#include "data/models/company/facility.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QVariantAnimation;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
class PopupMenu;
} // namespace ui

/// Lets the user narrow the whole application to one of the company's active facilities, or
/// see all of them; shown only when there are at least two to choose from.
class FacilityScopeSwitcher : public QWidget {
    Q_OBJECT
public:
    FacilityScopeSwitcher(state::Scope &scope, bool compact, QWidget *parent = nullptr);

    /// The name of the facility with `id`, or `fallback` when none has it.
    static QString currentLabelForId(const std::optional<QString> &id,
        const QList<Facility> &facilities, const QString &fallback);

    /// The menu's entries, for choosing from it: "all", "facility:<id>" or "manage".
    [[nodiscard]] ui::PopupMenu *buildMenu();
    /// Acts on an entry of the menu.
    void choose(const QString &entry);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();
    void openMenu();
    void select(std::optional<QString> facilityId);
    void elideLabel();

    state::Scope &_scope;
    bool _compact;
    std::optional<QString> _activeId;
    QList<Facility> _facilities;
    QWidget *_face = nullptr;
    ui::IconButton *_button = nullptr;
    QLabel *_buildingIcon = nullptr;
    QLabel *_label = nullptr;
    QLabel *_chevron = nullptr;
    QVariantAnimation *_fill;
    state::Subscription _active;
    state::Subscription _list;
};
