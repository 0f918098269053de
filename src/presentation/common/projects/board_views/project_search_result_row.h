#pragma once

#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"
#include "presentation/common/projects/kanban_card/kanban_card_preferences.h"

#include <QAbstractButton>

/// One match of the project search, drawn as the project's kanban card (days in stage and
/// counts shown); a click chooses it. It takes no focus, so a click while the field loses it
/// still counts.
class ProjectSearchResultRow : public QAbstractButton {
    Q_OBJECT
public:
    ProjectSearchResultRow(const Project &project, const KanbanCardPreferences &prefs,
        const AppLocalizations &l10n, DateTime now, QWidget *parent = nullptr);

    [[nodiscard]] const Project &project() const { return _project; }
    QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

signals:
    void chosen();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Project _project;
    KanbanCardPreferences _prefs;
    AppLocalizations _l10n;
    DateTime _now;
};
