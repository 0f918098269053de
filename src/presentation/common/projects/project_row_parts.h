#pragma once

#include "data/models/projects/project.h"

#include <QString>

#include <optional>

class AppLocalizations;
class QWidget;

// The small views the project rows of the board and the dashboard are made of.

/// Whether a project came in through an online channel.
bool isOnlineRequest(const std::optional<QString> &source);
/// The project's code on a small pill in the primary colour.
QWidget *projectCodeBadge(const QString &code);
/// The online channel a project came in through, as a small blue chip; null for other sources.
QWidget *projectSourceBadge(const std::optional<QString> &source, const AppLocalizations &l10n);
/// A tag with a clock and the days spent in the stage, coloured by how long that is.
QWidget *daysInStageIndicator(qint64 days, const AppLocalizations &l10n);
/// The colour of the days-in-stage tag.
QColor daysInStageColor(qint64 days);
/// The client's name and the project's short location on one line; null when it has neither.
QWidget *projectClientLocationLine(const Project &project);
