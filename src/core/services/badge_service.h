#pragma once

#include <qcoro/qcorotask.h>

/// The number on the application's icon. This desktop has no icon badges: every operation
/// completes at once and changes nothing.
class BadgeService {
public:
    QCoro::Task<> initialize();
    QCoro::Task<> updateBadge(int count);
    QCoro::Task<> removeBadge();

    [[nodiscard]] bool supported() const { return _supported; }

private:
    bool _supported = false;
};
