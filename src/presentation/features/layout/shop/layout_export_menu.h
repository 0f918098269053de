#pragma once

#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/cut_stock.h"
#include "features/layout/domain/layout_document.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QToolButton>

#include <functional>
#include <optional>

class QMenu;

namespace state {
class Container;
}

// An entry the editor adds of its own; without an action it is shown disabled.
struct LayoutMenuEntry {
    QString key;
    QString label;
    std::function<void()> action;
};

struct LayoutExportSource {
    layout::LayoutDocument doc;
    QHash<QString, layout::BoxSpec> specs;
    QString projectId;
    std::optional<QColor> doorColor;
    std::function<void()> importDesign;
    QList<LayoutMenuEntry> extras;
};

// The layout editor's file menu: the design import, the editor's own entries and the shop files
// of the drawing (DXF, 3D model, CSV lists, cutting plan, CNC sheets, part labels), with the
// grain switch and the sheet size the nesting uses.
class LayoutExportMenu : public QToolButton {
    Q_OBJECT
public:
    LayoutExportMenu(state::Container &scope, LayoutExportSource source, QWidget *parent = nullptr);

    void setDocument(layout::LayoutDocument doc);

protected:
    /// The menu opens inside the editor's window, near its right edge as well.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void addExport(const QString &kind, const QString &label, const QString &key, bool enabled);
    void runExport(const QString &kind);
    // Reads the company's boards first: a failed read is told, and no dialog opens.
    void openMaterialCost();
    void showMaterialCost(const layout::CutStock &stock);

    state::Container &_scope;
    LayoutExportSource _source;
    QMenu *_menu;
};
