#pragma once

namespace state {
class Container;
}

/// Lets the application's picture loader send the session's token to the backend the
/// application talks to, and to no other address: the backend serves its stored pictures only
/// to a signed-in session.
void bindPictureCredentials(state::Container &container);
