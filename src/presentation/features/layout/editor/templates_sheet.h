#pragma once

#include "features/layout/domain/catalog_item.h"
#include "features/layout/domain/kitchen_templates.h"
#include "features/layout/domain/layout_document.h"
#include "features/layout/domain/layout_planner.h"

#include <QList>
#include <QWidget>

#include <optional>
#include <utility>

class AppLocalizations;
class QLabel;

namespace ui {
class Button;
class TextField;
} // namespace ui

/// What a template is drawn from besides its shape and wall lengths.
struct TemplateInputs {
    layout::LayoutPlanner planner;
    layout::LayoutDocument doc;
    QList<layout::CatalogItem> items;
    double wallHeightIn = 30;
};

/// A kitchen started from one of six room shapes: the shape, the length of each of its walls,
/// and a live preview of the cabinets of the line it places and of the parts it has to leave
/// open, before it is drawn.
class TemplatesSheet : public QWidget {
    Q_OBJECT

public:
    /// Longer walls than this are no kitchen wall.
    static constexpr double kLongestWall = 480;

    TemplatesSheet(layout::KitchenTemplate shape, TemplateInputs inputs, QWidget *parent = nullptr);

    /// Chooses the shape and fills the wall fields with its lengths.
    void pick(layout::KitchenTemplate shape);
    [[nodiscard]] layout::KitchenTemplate shape() const { return _shape; }
    [[nodiscard]] const QList<ui::TextField *> &fields() const { return _fields; }
    /// The drawing of the shape and lengths as typed; none while a length is missing or too long.
    [[nodiscard]] const std::optional<layout::TemplateDrawing> &preview() const { return _preview; }
    /// How many times the preview was drawn; typing the same lengths again draws nothing new.
    [[nodiscard]] int drawings() const { return _drawings; }

signals:
    void drawn();
    void cancelled();

private:
    void refreshPreview();
    [[nodiscard]] std::optional<QList<double>> typedLengths();

    layout::KitchenTemplate _shape;
    TemplateInputs _inputs;
    QList<ui::TextField *> _fields;
    QWidget *_chips;
    QLabel *_hint;
    QLabel *_islandNote;
    QLabel *_count;
    QLabel *_gaps;
    ui::Button *_create;
    std::optional<std::pair<layout::KitchenTemplate, QList<double>>> _cacheKey;
    std::optional<layout::TemplateDrawing> _cached;
    std::optional<layout::TemplateDrawing> _preview;
    int _drawings = 0;
};

/// What the template leaves open, in words; empty when it drew every part.
QString templateGaps(
    const AppLocalizations &l10n, const layout::TemplateDrawing &drawing, double wallHeightIn);

/// Opens the templates sheet on the shape; the drawing it gave, with its message shown, or
/// none when it was cancelled or the context is gone.
std::optional<layout::LayoutDocument> pickKitchenTemplate(
    QWidget *context, layout::KitchenTemplate shape, TemplateInputs inputs);
