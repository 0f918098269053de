#pragma once

#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// The cards of the project page that the user may reorder and hide, in their default order.
enum class ProjectDetailCardId {
    progressTimeline,
    notes,
    schedule,
    phases,
    billing,
    contractsSignOffs,
    checklists,
    files,
    aiVisualizer,
    chat,
    // Shown only while the company has the CompanyCam integration.
    companyCam,
};

/// Every card, in the default order.
const QList<ProjectDetailCardId> &allProjectDetailCards();
/// The name the preferences store and the company's module switches use ("notes").
QString projectDetailCardName(ProjectDetailCardId card);
/// The card of exactly that name, case and blanks included.
std::optional<ProjectDetailCardId> projectDetailCardNamed(const QString &name);
/// The card's label in the user's language; a card of several tabs joins their labels by " / ".
QString projectDetailCardLabel(const AppLocalizations &l10n, ProjectDetailCardId card);
