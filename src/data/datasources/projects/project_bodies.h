#pragma once

#include "data/models/projects/project_requests.h"

#include "http/form_data.h"

#include <nlohmann/json_fwd.hpp>

// The multipart forms of the project form and the JSON bodies of stage moves, fields in the order
// the backend documents them.
namespace crmbody {

http::FormData newProject(const NewProject &project);
http::FormData projectUpdate(const ProjectUpdate &update);
http::FormData projectNotes(const ProjectNotesUpdate &update);
nlohmann::ordered_json stageChange(const StageChange &change);
nlohmann::ordered_json projectReorder(const ProjectReorder &reorder);

} // namespace crmbody
