#pragma once

#include "data/models/projects/kanban_stage.h"

#include "ui/modal_overlay.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class AppLocalizations;

/// Where the menu goes in a window of `window` size with the given insets: its left and top
/// edge and its greatest height (the width is the menu's own, 200 to 240).
struct KanbanMenuPlacement {
    int left = 0;
    int top = 0;
    int maxHeight = 0;
    bool operator==(const KanbanMenuPlacement &) const = default;
};
KanbanMenuPlacement kanbanContextMenuPlacement(
    QPoint position, QSize window, int topInset, int bottomInset, int moveTargets);

/// A card's context menu at the pointer: open, open in a tab, move to a stage, delete. It
/// answers the chosen entry's key ("open", "open_tab", "move_" and the stage id, "delete"),
/// or nothing when dismissed, and does nothing itself.
class KanbanContextMenu : public ui::ModalOverlay {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 200;
    static constexpr int kMaxWidth = 240;

    using Done = std::function<void(std::optional<QString>)>;

    /// Opens the menu over `page`'s window at the global `position`; `done` gets the answer.
    static KanbanContextMenu *show(bool canDelete, QWidget *page, QPoint position,
        const QList<KanbanStage> &moveTargets, Done done);

    [[nodiscard]] std::optional<QString> chosen() const { return _chosen; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    KanbanContextMenu(QWidget *page, QPoint position, int moveTargets);
    void build(const AppLocalizations &l10n, bool tabsFit, bool canDelete,
        const QList<KanbanStage> &moveTargets);
    void addEntry(const QString &icon, const QString &label, const QString &key,
        const QColor &iconColor = {}, const QColor &textColor = {});
    void choose(const QString &key);

    QPoint _position;
    int _moveTargets;
    int _contentWidth = kMinWidth;
    int _contentHeight = 0;
    class QVBoxLayout *_entries = nullptr;
    std::optional<QString> _chosen;
    QPixmap _window; // the window under the menu, drawn as it stood when the menu opened
};
