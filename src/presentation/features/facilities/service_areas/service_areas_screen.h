/*
 * Declares the screen widget and the state its methods share. The private methods fall into three
 * groups: those that load and draw, those that answer taps and clicks, and those that write
 * through the manager.
 */
#pragma once

#include "data/models/company/facility.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/features/facilities/service_areas/service_area_editor.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QBoxLayout>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The service areas of one facility on a map: drawn as circles or polygons, edited, listed and
/// deleted.
class ServiceAreasScreen : public QWidget {
    Q_OBJECT
public:
    ServiceAreasScreen(state::Scope &scope, Facility facility, QWidget *parent = nullptr);
    ~ServiceAreasScreen() override;

    /// The map once the areas have loaded.
    [[nodiscard]] UniversalMap *map() const { return _map; }
    [[nodiscard]] const ServiceAreaEditor &editor() const { return _editor; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void refresh();
    void reload();
    [[nodiscard]] QWidget *buildContent();
    void rebuildButtons();
    void rebuildSide();
    void showHint();
    void mapTapped(ui::GeoPoint at);
    void selectFromList(const ServiceArea &area);
    void chooseAreaType();
    void addCircle(ui::GeoPoint at);
    void savePolygon();
    void saveEditedPoints();
    void moveCircle(ui::GeoPoint at);
    void editArea(const ServiceArea &area);
    void confirmDelete(const ServiceArea &area);
    void moveCamera(ui::GeoPoint to, double zoom);
    [[nodiscard]] ui::GeoPoint facilityPoint() const;

    // Held by reference, so the scope has to outlive the screen.
    state::Scope &_scope;
    Facility _facility;
    ServiceAreaEditor _editor;
    QList<ServiceArea> _areas;
    HolderArea *_body;
    // This and the widget pointers below are null until buildContent() has run, and clear
    // themselves when the content is deleted.
    QPointer<UniversalMap> _map;
    QPointer<QBoxLayout> _contentLayout;
    QPointer<QWidget> _side;
    QPointer<QWidget> _hint;
    QPointer<QLabel> _hintText;
    QPointer<QHBoxLayout> _buttonRow;
    // The arrangement last applied to the content, compared with the current width to notice a
    // change.
    bool _narrow = false;
    state::Subscription _watch;
    // Handlers request this instead of calling refresh(), which replaces widgets and features they
    // may be called from.
    ui::NextTurnCall _refreshSoon { this, [this] { refresh(); } };
};
