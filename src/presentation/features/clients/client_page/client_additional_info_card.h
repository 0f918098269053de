#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class AppLocalizations;
class DateTime;
class InfoRowsGrid;
struct Client;

/// One label and its value on the client's additional-information card.
struct ClientInfoFact {
    QString label;
    QString value;
    bool operator==(const ClientInfoFact &) const = default;
};

/// The client's kind, how they found the company, who sells to them, when the record was made and
/// changed and when they were last active, each only when the client has it.
[[nodiscard]] QList<ClientInfoFact> clientInfoFacts(
    const AppLocalizations &l10n, const Client &client);

/// The client's kind as shown: a dealer of a known kind reads "Dealer · Designer".
[[nodiscard]] QString clientKindText(const AppLocalizations &l10n, const Client &client);

/// A stored source by its label when it is one the form offers, otherwise as stored.
[[nodiscard]] QString clientSourceText(const AppLocalizations &l10n, const QString &source);

/// "Today at 14:05" or "Yesterday at 14:05" (a 24-hour clock) for an activity within a day with a
/// known time, otherwise the days since it ("12 days ago").
[[nodiscard]] QString clientLastActivityText(
    const AppLocalizations &l10n, qint64 days, const std::optional<DateTime> &at);

/// The facts of `clientInfoFacts` as label and value rows, two columns side by side once the card
/// is wide enough for them.
class ClientAdditionalInfoCard : public QWidget {
    Q_OBJECT
public:
    explicit ClientAdditionalInfoCard(const Client &client, QWidget *parent = nullptr);

    /// The columns the rows stand in now.
    [[nodiscard]] int columns() const;

private:
    InfoRowsGrid *_rows = nullptr;
};
