#pragma once

#include <qcoro/qcorotask.h>

#include <functional>

/// The strength of a haptic impact.
enum class HapticImpact { light, medium, heavy };

/// The haptic feedback of buttons, pull-to-refresh and swipe-to-delete. This desktop has no
/// haptic facility, so the impacts do nothing unless one is installed.
class HapticService {
public:
    using Facility = std::function<void(HapticImpact)>;

    static QCoro::Task<> buttonPress();
    static QCoro::Task<> refreshTrigger();
    static QCoro::Task<> deleteImpact();

    /// Replaces the platform's facility (tests record the impacts); an empty one does nothing.
    static void setFacility(Facility facility);
    /// One impact of the given strength (a new chat message's notice).
    static void impact(HapticImpact strength);
};
