#pragma once

#include "features/layout/domain/kitchen_templates.h"
#include "presentation/common/layout/project_kitchen_provider.h"

#include "state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;
class KitchenThumbnail;

namespace ui {
class Button;
class SegmentedButton;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project page's card of the kitchen drawing: a small plan or elevation, the cabinet line
/// and door colour, the totals, and the ways on: edit, price, change the look (with undo), view
/// and share in 3D. It writes the layout only through the look change and its undo.
class ProjectKitchenCard : public QWidget {
    Q_OBJECT

public:
    /// `hasQuotes` is true while the page does not know yet, so the price never flashes up.
    ProjectKitchenCard(
        state::Scope &scope, QString projectId, bool hasQuotes, QWidget *parent = nullptr);
    ~ProjectKitchenCard() override;

    [[nodiscard]] bool isBusy() const { return _busy; }

private:
    void render();
    void clearBody();
    void showDrawn(const ProjectKitchen &kitchen);
    QWidget *lineRow(const ProjectKitchen &kitchen);
    QWidget *actionRow(const ProjectKitchen &kitchen);
    QWidget *moreButton(bool lookInMenu);
    void edit(bool price = false, std::optional<layout::KitchenTemplate> shape = std::nullopt);
    void open3d();
    [[nodiscard]] std::optional<ProjectKitchen> latest() const;
    void share();
    void changeLook();
    void undoLineMove(layout::LayoutDocument before, layout::LayoutDocument saved);
    void setBusy(bool busy);
    void reload();

    state::Scope &_scope;
    QString _projectId;
    bool _hasQuotes;
    bool _plan = false;
    bool _busy = false;
    std::optional<ProjectKitchen> _kitchen;
    ui::SegmentedButton *_views;
    QVBoxLayout *_body;
    QWidget *_content = nullptr;
    QPointer<ui::Button> _lookButton;
    state::Subscription _watch;
};
