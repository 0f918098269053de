#pragma once

#include "data/models/projects/project.h"
#include "presentation/common/projects/kanban_card/kanban_card_preferences.h"

#include "presentation/common/widgets/fields/field_popup_layer.h"

#include <QList>

#include <functional>

class QVBoxLayout;

/// The floating card under the project search field: a loader while searching, else the
/// matching projects, else "No results found". As wide as the field was when it opened, 4 px
/// below it and at most 400 px tall; it follows the field and takes no focus.
class ProjectSearchResultsLayer : public FieldPopupLayer {
    Q_OBJECT
public:
    ProjectSearchResultsLayer(
        QWidget *field, KanbanCardPreferences prefs, std::function<void(const Project &)> onChosen);

    /// Rebuilds the content, the cards' deadlines counted from `now`; the layer itself stays.
    void showContent(bool searching, const QList<Project> &results, const DateTime &now);

protected:
    [[nodiscard]] QSize wantedSize(const QWidget &field) const override;
    [[nodiscard]] QColor surfaceColor() const override;

private:
    [[nodiscard]] QWidget *buildContent(
        bool searching, const QList<Project> &results, const DateTime &now);

    KanbanCardPreferences _prefs;
    std::function<void(const Project &)> _onChosen;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    int _width;
    int _wantedHeight = 80;
};
