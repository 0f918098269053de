#pragma once

#include "core/utils/time/date_time.h"

#include <QWidget>

class AppLocalizations;
class QLabel;
class QScrollArea;
namespace state {
class Container;
}

/// When a copy kept on this machine was read, in the user's language and clock and in the zone
/// company dates are shown in: the time alone for a read of today.
[[nodiscard]] QString keptCopyReadText(
    state::Container &scope, const AppLocalizations &l10n, const DateTime &readAt);

/// The jobs the signed-in person kept on this machine in their company, the latest read first,
/// each opening its activity page from its kept copy: shown where a page's read of the calendar
/// fails, so that the crew reaches its jobs while the server does not answer. Hidden until it is
/// filled, and while nothing is kept.
class KeptJobsList final : public QWidget {
    Q_OBJECT
public:
    explicit KeptJobsList(state::Container &scope, QWidget *parent = nullptr);

    /// Lists what is kept now; hides the list when nothing is.
    void refill();

private:
    state::Container &_scope;
    QLabel *_title = nullptr;
    QLabel *_hint = nullptr;
    QScrollArea *_scroll = nullptr;
    QWidget *_rows = nullptr;
};
