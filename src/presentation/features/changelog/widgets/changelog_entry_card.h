#pragma once

#include "core/services/changelog_service.h"

#include <QWidget>

class ChangelogInteractionPanel;
class PillLabel;
class QLabel;
struct ChangelogInteractionSummary;

/// The card of one release: title, date and version, one row per change, and the reactions and
/// comment of the release at its foot. The latest release is outlined in blue with a badge.
class ChangelogEntryCard : public QWidget {
    Q_OBJECT
public:
    ChangelogEntryCard(ChangelogEntry entry, bool isLatest, QWidget *parent = nullptr);

    [[nodiscard]] const ChangelogEntry &entry() const { return _entry; }
    [[nodiscard]] ChangelogInteractionPanel *panel() const { return _panel; }

    /// The label, icon and colour of a kind of change.
    static QString labelForType(const QString &type, const class AppLocalizations &l10n);
    static QString iconForType(const QString &type);
    static QColor colorForType(const QString &type);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void placeDate();

    ChangelogEntry _entry;
    bool _isLatest;
    QLabel *_title;
    PillLabel *_latest;
    QLabel *_titleDate;
    QLabel *_version;
    QWidget *_changes;
    ChangelogInteractionPanel *_panel;
};
