#pragma once

#include "data/models/projects/project_pending_warning.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class AppClock;

/// A project with open stage requirements: a bar and a chip in its stage's colour, its name
/// and client, and a badge with the number of open requirements. The details card shows under
/// the tile while the pointer rests on it, and in a panel of its own after a long press; a
/// click opens the project.
class PendingProjectTile : public QWidget {
    Q_OBJECT
public:
    PendingProjectTile(ProjectPendingWarning record, std::shared_ptr<const AppClock> clock,
        std::function<void()> onOpen, QWidget *parent = nullptr);
    ~PendingProjectTile() override;

    /// A stage colour text ("#RRGGBB" or "#AARRGGBB") as a colour; grey without one or for a text
    /// that is no colour.
    static QColor stageColor(const std::optional<QString> &text);

    /// The details card under the tile, while it shows.
    [[nodiscard]] QWidget *hoverDetails() const { return _hover; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    /// Fills `popup` with the details card and sizes it to the card.
    void fillWithDetails(QWidget &popup) const;
    void showHoverDetails();
    void hideHoverDetails();
    void showDetailsPanel();

    ProjectPendingWarning _record;
    std::shared_ptr<const AppClock> _clock;
    std::function<void()> _onOpen;
    QPointer<QWidget> _hover;
};
