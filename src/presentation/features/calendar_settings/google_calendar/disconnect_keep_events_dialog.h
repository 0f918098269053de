#pragma once

#include "ui/dialog.h"

#include <qcoro/qcorofwd.h>

#include <optional>

/// Asks, before an account that pushes activities is disconnected, whether the events it added
/// to Google go too.
class DisconnectKeepEventsDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit DisconnectKeepEventsDialog(QWidget *parent);

    /// True to remove the events, false to keep them; none when the user closed the question.
    static QCoro::Task<std::optional<bool>> ask(QWidget *context);

private:
    static constexpr int kKeep = 10;
    static constexpr int kRemove = 11;
};
