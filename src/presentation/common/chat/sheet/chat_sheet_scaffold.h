#pragma once

#include "data/models/messaging/conversation.h"
#include "l10n/app_localizations.h"

#include <QWidget>

#include <functional>
#include <optional>

class ChatFailureBox;
class NearViewRows;
class QLabel;
class QScrollArea;
class QStackedLayout;

namespace ui {
class TextField;
} // namespace ui

/// The frame every chat sheet stands in: the sheet's header, an optional strip under it, the
/// in-thread search, the messages (or their loader, failure with retry, empty thread, no result)
/// and the sheet's composer at the foot. The sheet gives the thread whenever it changes; the
/// search stays open and keeps filtering new messages until it is closed.
class ChatSheetScaffold : public QWidget {
    Q_OBJECT
public:
    struct Args {
        /// Builds the header; the action shows or hides the search.
        std::function<QWidget *(QWidget *parent, std::function<void()> toggleSearch)> header;
        QWidget *visitorStrip = nullptr;
        /// Builds one message row.
        std::function<QWidget *(const Message &, qsizetype index, bool isFirstOfRun)> bubble;
        QWidget *composer = nullptr;
        std::function<void()> onRetry;
        QString emptyIcon = QStringLiteral("chat_bubble_outline");
    };

    ChatSheetScaffold(Args args, const AppLocalizations &l10n, QWidget *parent = nullptr);

    /// The thread in its order, whether its first load finished and its last load's failure; the
    /// same thread given again changes nothing.
    void setThread(QList<Message> messages, bool isLoaded, std::optional<QString> error = {});
    void toggleSearch();

    [[nodiscard]] bool isSearching() const { return _isSearching; }
    [[nodiscard]] QString searchQuery() const { return _query; }
    [[nodiscard]] ui::TextField *searchField() const { return _search; }
    [[nodiscard]] QScrollArea *list() const { return _scroll; }
    /// The rows built, in order: those in the view and near it.
    [[nodiscard]] QList<QWidget *> rows() const;
    /// The part of the message area that shows: loader, error, empty, list or noResults.
    [[nodiscard]] QString shownState() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void render();

    Args _args;
    const AppLocalizations _l10n;
    QList<Message> _messages;
    /// The messages the list shows: the thread, filtered by the search.
    QList<Message> _shown;
    bool _isLoaded = false;
    std::optional<QString> _error;
    bool _isSearching = false;
    QString _query;
    QWidget *_searchRow;
    ui::TextField *_search;
    QStackedLayout *_area;
    QWidget *_loader;
    ChatFailureBox *_failure;
    QWidget *_empty;
    QScrollArea *_scroll;
    NearViewRows *_rows = nullptr;
    QWidget *_noResults;
};

/// Moves `list` to its end once the message just handed to the thread is in it; nothing when the
/// list is not showing. Returns at once.
void scrollChatToBottom(QScrollArea *list);
