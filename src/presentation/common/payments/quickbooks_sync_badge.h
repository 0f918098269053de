#pragma once

#include "core/utils/time/date_time.h"

#include <QWidget>

#include <optional>

/// How a sync badge shows: with its label beside the icon, or the icon alone (compact).
struct QuickbooksSyncBadgeOptions {
    bool showLabel = false;
    bool compact = false;
};

/// Whether a client or an invoice is in step with QuickBooks: the status icon alone (compact)
/// or a pill with the icon and, optionally, the label; the hover text tells the last sync.
class QuickbooksSyncBadge : public QWidget {
    Q_OBJECT
public:
    using Options = QuickbooksSyncBadgeOptions;

    QuickbooksSyncBadge(QString status, std::optional<DateTime> lastSyncedAt, Options options,
        QWidget *parent = nullptr);

    static QuickbooksSyncBadge *forClient(const std::optional<QString> &quickbooksId,
        const std::optional<DateTime> &lastSyncedAt, const std::optional<QString> &status,
        Options options = {}, QWidget *parent = nullptr);
    /// Always compact, without label.
    static QuickbooksSyncBadge *forInvoice(const std::optional<QString> &quickbooksId,
        const std::optional<DateTime> &lastSyncedAt, const std::optional<QString> &status,
        QWidget *parent = nullptr);

    [[nodiscard]] const QString &status() const { return _status; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshTooltip();

    QString _status;
    std::optional<DateTime> _lastSyncedAt;
    Options _options;
};

/// A labelled row with the badge, or a running sync.
class QuickBooksSyncRow : public QWidget {
    Q_OBJECT
public:
    QuickBooksSyncRow(const QString &status, const std::optional<DateTime> &lastSyncedAt,
        bool isSyncing, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
