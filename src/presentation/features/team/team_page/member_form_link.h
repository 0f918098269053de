#pragma once

#include <QString>

struct TeamMember;

/// The member form's location for editing `member`: the member's values as query texts, in the
/// form's order; lists and maps as JSON, flags as "true" or "false".
QString memberFormLocation(const QString &companyId, const TeamMember &member);
