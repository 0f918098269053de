#pragma once

#include <qcoro/qcorotask.h>

namespace state {
class Container;
}

/// The signed-in user agrees to share the position: the agreement is kept for that user alone
/// and sharing starts at once. Whether location is granted afterwards.
QCoro::Task<bool> giveLocationConsent(state::Container &container);

/// The signed-in user takes the agreement back: it is forgotten, sharing stops at once and the
/// backend is told to forget the last position. Throws when the backend could not be told; the
/// agreement stays withdrawn and nothing is sent meanwhile.
QCoro::Task<> withdrawLocationConsent(state::Container &container);
