#pragma once

#include "presentation/features/settings/home/settings_catalogue.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class ImagePickerService;
class ProfileSection;
class QLabel;
class QVBoxLayout;
class SettingsRowList;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
class TextField;
} // namespace ui

/// The settings home: the profile, the user's own settings, a search over every setting, the
/// recently used ones, the company's settings in groups, support and legal links, sign out,
/// the version and the update check.
class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    SettingsScreen(
        state::Scope &scope, std::shared_ptr<ImagePickerService> picker, QWidget *parent = nullptr);
    ~SettingsScreen() override;

    /// The normalised query; empty in the normal mode.
    [[nodiscard]] QString query() const { return _query; }
    /// Asks to sign out, and signs out once confirmed.
    void confirmSignOut();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateBar();
    void rebuild();
    void buildTop(const SettingsSession &session);
    void showProfile(bool shown);
    void buildNormalRest(const SettingsSession &session);
    void buildSearch(const SettingsSession &session);
    void prepareSearch();
    void showQuery();
    QWidget *groupView(const SettingsGroup &group, bool withChips);
    QWidget *recentGroup(const SettingsSession &session);
    SettingsRowList *rows(const QList<SettingsEntry> &entries, bool withChips);
    QWidget *footer(const SettingsSession &session);
    void run(const SettingsEntry &entry);
    void openLink(const QUrl &url);
    [[nodiscard]] SettingsSession session() const;

    state::Scope &_scope;
    std::shared_ptr<ImagePickerService> _picker;
    QLabel *_title;
    ui::IconButton *_signOut;
    QVBoxLayout *_header;
    QPointer<ProfileSection> _profile;
    QVBoxLayout *_top;
    ui::TextField *_search;
    QVBoxLayout *_rest;
    // Every setting's row, built once per rebuild at the first query; a query only filters.
    QVBoxLayout *_results;
    SettingsRowList *_searchRows = nullptr;
    QWidget *_searchPanel = nullptr;
    QLabel *_noResults = nullptr;
    QString _query;
    bool _placed = false;
    state::Subscription _session;
    state::Subscription _recent;
};
