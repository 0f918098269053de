#pragma once

#include "data/models/projects/project.h"

#include <QString>

#include <optional>

class AppLocalizations;

/// The pipeline stage a stage text names exactly, or none.
std::optional<ProjectStage> projectStageNamed(const std::optional<QString> &text);

/// The stage's word when the project carries no label of its own.
QString projectStageWord(ProjectStage stage, const AppLocalizations &l10n);

/// The host and path of a visitor's page address, without query or fragment ("/" alone left
/// out); none without a host; an address that does not parse, as it stands.
std::optional<QString> pageHostAndPath(const std::optional<QString> &address);
