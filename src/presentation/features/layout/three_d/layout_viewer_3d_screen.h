#pragma once

#include "data/models/catalog/catalog.h"
#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/layout_document.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QString>
#include <QWidget>

#include <exception>
#include <memory>
#include <optional>

class Kitchen3dView;
class QHBoxLayout;
class QLabel;
class QStackedWidget;

namespace layout {
class KitchenScene;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

class ErrorState;

namespace ui {
class Button;
class Chip;
class CircularProgress;
} // namespace ui

/// A project's kitchen in 3D: orbit it, jump to the corner view or a wall, paint the walls, and
/// take the design to the client (the 3D link, photo renders, the design images).
class LayoutViewer3dScreen : public QWidget {
    Q_OBJECT
public:
    LayoutViewer3dScreen(state::Scope &scope, QString projectId, QWidget *parent = nullptr);
    ~LayoutViewer3dScreen() override;

    [[nodiscard]] const std::optional<layout::LayoutDocument> &document() const { return _doc; }
    [[nodiscard]] Kitchen3dView *view() const { return _view; }

private:
    QCoro::Task<> load();
    void showLoaded(std::optional<layout::LayoutDocument> doc,
        QHash<QString, layout::BoxSpec> specs, std::optional<CatalogLine> line);
    void showMessage(const QString &text);
    /// The failed read in words, with a retry that reads again.
    void showLoadFailure(const std::exception_ptr &failure);
    /// Back where the user came from: the page below, else the project's page.
    void leave();
    void setDocument(const layout::LayoutDocument &doc);
    QWidget *buildViewer();
    void rebuildChips();
    void refreshWallColorChip();
    void pickWallColor();
    void applyWallColor(const std::optional<QString> &hex);
    void send();
    void setSending(bool sending);
    void shareLink();

    state::Scope &_scope;
    QString _projectId;
    std::optional<layout::LayoutDocument> _doc;
    std::shared_ptr<const layout::KitchenScene> _scene;
    QHash<QString, layout::BoxSpec> _specs;
    std::optional<CatalogLine> _line;
    bool _sending = false;

    QStackedWidget *_pages;
    QLabel *_message;
    ErrorState *_loadError;
    ui::Button *_send;
    ui::CircularProgress *_sendSpinner;
    Kitchen3dView *_view = nullptr;
    QWidget *_chips = nullptr;
    QHBoxLayout *_chipRow = nullptr;
    ui::Chip *_wallColorChip = nullptr;
};
