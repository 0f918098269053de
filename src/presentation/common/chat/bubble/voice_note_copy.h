#pragma once

#include <QUrl>

#include <qcoro/qcorotask.h>

/// Where a voice note plays from. The service hands its own notes only to a signed-in member,
/// and the player sends no credentials: such a note is fetched with the session's credentials
/// into the user's own cache, readable by no one else, once and played from there. Any other
/// address plays as it stands and is sent nothing. Throws when the fetch fails.
QCoro::Task<QUrl> playableVoiceNote(QUrl address);
