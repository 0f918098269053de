#pragma once

#include "state/state.h"

#include <QString>

/// Where the support panel's open flag and width are kept across runs.
inline const QString kSupportSidebarOpenKey = QStringLiteral("support_sidebar_open");
inline const QString kSupportSidebarWidthKey = QStringLiteral("support_sidebar_width");

/// Whether the support panel is open. A panel stored open opens again at start only when the
/// screen is at least 900 wide then.
class SupportSidebarController final : public state::Notifier<bool> {
public:
    bool build() override;

    void open();
    void close();
};

inline const auto supportSidebarProvider
    = state::notifierProvider<SupportSidebarController>(state::Lifetime::KeepAlive);

/// The support panel's width in logical pixels: 400 until the user drags it.
class SupportSidebarWidthController final : public state::Notifier<double> {
public:
    static constexpr double kDefaultWidth = 400;
    static constexpr double kMinimumWidth = 320;

    double build() override;

    /// width = clamp(width + delta, 320, max(320, maximum)).
    void resizeBy(double delta, double maximum);
    /// Stores the current width.
    void persist();
};

inline const auto supportSidebarWidthProvider
    = state::notifierProvider<SupportSidebarWidthController>(state::Lifetime::KeepAlive);
