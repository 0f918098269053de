#pragma once

#include "core/services/changelog_service.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class ChangelogEntryCard;
class ChangelogInteractionsHolder;
class EmptyState;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class CircularProgress;
class Switch;
} // namespace ui

/// What changed in each release, newest first, in the user's language, with the reactions and
/// comment of each release, under the switch of the "What's New" popup.
class ChangelogScreen : public QWidget {
    Q_OBJECT
public:
    /// `service` reads the release notes; each opening has its own.
    ChangelogScreen(
        state::Scope &scope, std::unique_ptr<ChangelogService> service, QWidget *parent = nullptr);
    ~ChangelogScreen() override;

    [[nodiscard]] ChangelogInteractionsHolder *interactions() const { return _interactions; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadEntries();
    void showEntries(const QList<ChangelogEntry> &entries);
    QWidget *popupSettingCard();
    void addCentred(QWidget *card);
    void refreshSummaries();
    void updateWidths();
    void updateMenuButton();
    void react(ChangelogEntryCard *card, const QString &reaction);
    void comment(ChangelogEntryCard *card, const QString &text);
    void retranslate();

    state::Scope &_scope;
    std::unique_ptr<ChangelogService> _service;
    ChangelogInteractionsHolder *_interactions;
    QLabel *_title;
    QHBoxLayout *_titleRow;
    QPointer<QWidget> _menuButton;
    QStackedWidget *_pages;
    ui::CircularProgress *_loader;
    EmptyState *_empty;
    QWidget *_list;
    QVBoxLayout *_listLayout;
    QWidget *_popupCard = nullptr;
    QLabel *_popupTitle = nullptr;
    QLabel *_popupHint = nullptr;
    ui::Switch *_popupSwitch = nullptr;
    QList<ChangelogEntryCard *> _cards;
    state::Subscription _settings;
    state::Subscription _session;
};
