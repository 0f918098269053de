#pragma once

#include <optional>

class MoveStageDialog;
class QWidget;
struct ProjectTravelInfo;
class QString;

// The move dialog's section of the activities the move schedules, with the drive to the site.
QWidget *buildActivitiesSection(MoveStageDialog &dialog);

/// The travel line's text: the drive time, " • ", the miles and " mi"; none when not available.
std::optional<QString> travelLineText(const ProjectTravelInfo &travel);
