#pragma once

#include "data/models/projects/project.h"

#include <QString>

#include <optional>

/// The pipeline stage a stage text names exactly, or none.
std::optional<ProjectStage> projectStageNamed(const std::optional<QString> &text);

/// The stage's word when the project carries no label of its own; the same in every language.
QString projectStageWord(ProjectStage stage);

/// The host and path of a visitor's page address, without query or fragment ("/" alone left
/// out); none without a host; an address that does not parse, as it stands.
std::optional<QString> pageHostAndPath(const std::optional<QString> &address);
