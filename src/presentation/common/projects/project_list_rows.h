#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/projects/crm_workflow_settings.h"
#include "data/models/projects/project.h"
#include "l10n/app_localizations.h"

#include "state/subscription.h"

#include <QFrame>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How a project row shows money: whether amounts may be shown and in which format.
struct ProjectRowMoney {
    bool amountsShown = false;
    CurrencyFormatContext format;
};

/// The board shows amounts when the user may see them and the company does not hide project
/// values; settings not loaded yet hide nothing.
bool projectAmountsShown(
    bool financialVisibility, const std::optional<CrmWorkflowSettings> &workflowSettings);

/// A row's money as the state has it: the user's currency and locale (US dollars in en-US while
/// the settings are not loaded) and the amounts shown as `projectAmountsShown` says.
ProjectRowMoney projectRowMoney(state::Scope &scope, bool financialVisibility,
    const std::optional<CrmWorkflowSettings> &workflowSettings);

/// The board's row of a project: badges, title, client and stage, then the estimated value,
/// the days in the stage, the priority and the counts of drawings and quotes. It supports the
/// board's multiple selection; what a tap or a long press does is the owner's.
class ProjectBoardRow : public QFrame {
    Q_OBJECT
public:
    ProjectBoardRow(const AppLocalizations &l10n, const Project &project, ProjectRowMoney money,
        bool selected, bool selectionMode, QWidget *parent = nullptr);
    /// The row that follows the user's financial visibility itself; the company's workflow
    /// settings come from the board.
    ProjectBoardRow(state::Scope &scope, const AppLocalizations &l10n, const Project &project,
        std::optional<CrmWorkflowSettings> workflowSettings, bool selected, bool selectionMode,
        QWidget *parent = nullptr);

signals:
    void tapped();
    void longPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *firstLine(const AppLocalizations &l10n, const Project &project, bool selectionMode);
    QWidget *secondLine(
        const AppLocalizations &l10n, const Project &project, const ProjectRowMoney &money);

    void showMoney(const AppLocalizations &l10n, const Project &project, ProjectRowMoney money);

    bool _selected;
    QWidget *_secondLine = nullptr;
    state::Subscription _visibility;
};

/// The dashboard's compact row of a project: a bar in the stage's colour, the latest drawing,
/// code, name, client and place, the stage, the total value and a chevron.
class ProjectDashboardRow : public QFrame {
    Q_OBJECT
public:
    ProjectDashboardRow(const AppLocalizations &l10n, const Project &project, ProjectRowMoney money,
        QWidget *parent = nullptr);
    /// The row that follows the user's financial visibility itself.
    ProjectDashboardRow(state::Scope &scope, const AppLocalizations &l10n, const Project &project,
        QWidget *parent = nullptr);

    /// The kanban stage's colour, else grey.
    static QColor stageColorOf(const Project &project);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showTotal(const Project &project, const ProjectRowMoney &money);

    QWidget *_total = nullptr;
    state::Subscription _visibility;
};
