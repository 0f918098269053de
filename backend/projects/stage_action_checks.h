#pragma once

#include "backend/server/database.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// Refuses a stage's automatic actions that `saver` could not have stored: 422 on
/// `auto_actions` for settings that do not hold for their type (templates, contract templates
/// and departments must be the company's, day counts 0 or more, times HH:MM, people members of
/// the company, roles and channels known ones, a field update one of the fields offered with a
/// value it takes), 403 for an action whose direct request the saver holds no right to (an
/// activity needs `calendar.create`, a field or a contract `projects.edit`, a mail, a team
/// notice or a review request `messages.send`, a deposit request `crm.edit_quotes` and
/// `crm.send_quotes`). The type itself is checked by the caller.
void checkActionSettings(Database &db, Records &records, const Session &saver, const Json &actions);

/// Refuses (422 on `auto_actions`) an action naming someone who is no member of the company, as
/// the save does: checked again when it runs, on a move's own actions too.
void checkActionPeople(Database &db, Records &records, std::int64_t companyId, const Json &action);

/// Refuses (403) an action whose direct requests `person` holds no right to, as the save does.
void checkActionRights(const Session &person, const Json &action);

/// Refuses (422 on `auto_actions`) what a mail or a notice of the action holds past what one
/// sent by hand may: recipients that are no addresses or more than 50, a recipient rule not
/// known, more than 50 members, a message over 10000 characters, a deposit's percentage outside
/// 0 to 100, a review's delay that is no whole number of hours from 0 to 10000. Checked when
/// the stage is saved and again when the action runs.
void checkActionMail(const Json &action);

/// The member who last saved the stage's automatic actions (the company's owner for actions
/// saved before the saver was kept), acting in the company; none when that member has left it.
std::optional<Session> actionsSaverOf(Database &db, const Json &stage, std::int64_t companyId);

} // namespace backend
