#pragma once

#include "data/models/company/facility.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class FloatingPageButton;
class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
}

/// The company's facilities as cards with their actions, the way to a new one and the report
/// across them.
class FacilitiesScreen : public QWidget {
    Q_OBJECT
public:
    explicit FacilitiesScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// Cards side by side in a grid of `width`: one per 380 pixels, from one to five.
    static int columnsFor(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void watchList();
    void render();
    QWidget *buildList(const QList<Facility> &facilities);
    void sizeCards();
    void showInactive(bool shown);
    void handle(const Facility &facility, const QString &value);
    void openForm(const std::optional<Facility> &facility);
    void openServiceAreas(const Facility &facility);
    void confirmDelete(const Facility &facility);
    void confirmSetMain(const Facility &facility);
    void toggleActive(const Facility &facility);
    void showConsolidatedReport();

    state::Scope &_scope;
    bool _showInactive = false;
    HolderArea *_body;
    ui::IconButton *_inactiveToggle = nullptr;
    FloatingPageButton *_add = nullptr;
    QWidget *_list = nullptr;
    state::Subscription _facilities;
};
