#pragma once

#include "ui/bottom_sheet.h"

#include <functional>

class AppLocalizations;

/// What the user does after a project was created; each action closes the sheet first.
struct ProjectNextSteps {
    std::function<void()> startDrawing;
    std::function<void()> viewProject;
    std::function<void()> discardAndRedo;
    std::function<void()> createAnother;
    std::function<void()> backToList;
};

/// The sheet shown over the project form after a create: it confirms the creation and offers
/// the drawing, the project's page, undoing the creation, another project or the list.
class ProjectNextStepsSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    ProjectNextStepsSheet(const AppLocalizations &l10n, ProjectNextSteps steps, QWidget *parent);

private:
    void addTile(const QString &name, const QString &icon, const QString &title,
        const QString &subtitle, std::function<void()> action);
    void runAfterClosing(std::function<void()> action);
};
