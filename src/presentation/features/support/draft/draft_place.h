#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

/// Where a support form steps aside for the draft pill: the navigator whose pages the pill
/// floats over, and how the form leaves that navigator.
struct DraftPlace {
    QPointer<QWidget> navigator;
    std::function<void()> leave;
};

/// The place of a page the router shows: the router's view (so the workspace stays), left by
/// going back, or to the support centre when nothing lies below.
DraftPlace routedDraftPlace(QWidget *page);
/// The navigator and leave given, or the routed place of `page` when no navigator is given.
DraftPlace draftPlaceOf(QWidget *page, QPointer<QWidget> navigator, std::function<void()> leave);
