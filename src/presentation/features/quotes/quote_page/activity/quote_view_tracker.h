#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class AppLocalizations;
struct Quote;

/// How a view's source reads: the known sources by name, another one as stored, none as empty.
QString quoteViewSourceLabel(const AppLocalizations &l10n, const std::optional<QString> &source);

/// Whether the client has opened the sent quote, how often and when first, with a link to every
/// view. Times are shown in the company's zone.
class QuoteViewTracker : public QWidget {
    Q_OBJECT
public:
    QuoteViewTracker(const Quote &quote, QString timeZone, QWidget *parent = nullptr);

private:
    QWidget *historyLink(const Quote &quote);
    void showViewHistory(const Quote &quote);

    QString _timeZone;
};
