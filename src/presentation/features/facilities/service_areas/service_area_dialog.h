#pragma once

#include "presentation/features/facilities/service_areas/service_area_form_rules.h"

#include "ui/dialog.h"

#include <QList>

#include <optional>

class ColorSwatchTile;
class QLabel;

namespace ui {
class TextField;
}

/// What the area dialog closed with: the changes to save, or a move of the circle or an edit of
/// the polygon's corners on the map.
struct ServiceAreaDialogResult {
    enum class Action { save, editPosition, editPoints };
    Action action = Action::save;
    ServiceAreaChanges changes;
};

/// Changes one area's label, colour and, for a circle, its radius and centre. Save keeps the
/// dialog open while a field is refused, the reason under it. `metric`: the radius is given in
/// kilometres.
class ServiceAreaDialog : public ui::Dialog {
    Q_OBJECT
public:
    ServiceAreaDialog(const ServiceArea &area, bool metric, QWidget *parent);

    /// None when the dialog was cancelled or dismissed.
    [[nodiscard]] std::optional<ServiceAreaDialogResult> result() const { return _result; }

private:
    void buildCircleFields(const ServiceAreaForm &form);
    void buildPointsBlock();
    void buildColors();
    void save();
    void closeWith(ServiceAreaDialogResult::Action action);

    ServiceArea _area;
    bool _metric;
    QString _selectedColor;
    ui::TextField *_label;
    ui::TextField *_radius = nullptr;
    ui::TextField *_latitude = nullptr;
    ui::TextField *_longitude = nullptr;
    QList<ColorSwatchTile *> _swatches;
    std::optional<ServiceAreaDialogResult> _result;
};
