#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One chat of the support centre: the assistant's or the live chat with the support staff, its
/// messages, cards and composer.
class SupportChatTab : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Assistant, LiveChat };

    SupportChatTab(state::Scope &scope, Kind kind, QWidget *parent = nullptr);

    /// Opens or resumes the conversation again (the support centre's refresh button).
    void reload();

private:
    state::Scope &_scope;
    Kind _kind;
};
