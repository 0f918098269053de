#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

/// The units of code that hold the screens, made ready the first time a route needs one. A
/// part that needs preparation registers it; the others are ready at once.
class ScreenParts {
public:
    using Preparation = std::function<QCoro::Task<void>()>;

    ScreenParts() = delete;

    static void setPreparation(const QString &part, Preparation preparation);
    /// Completes when the part is ready; a ready part completes at once without work. A failed
    /// preparation throws and leaves the part to be tried again.
    static QCoro::Task<void> load(QString part);
    [[nodiscard]] static bool isLoaded(const QString &part);
};
