#pragma once

#include <QStringList>
#include <QWidget>

class AppLocalizations;

/// A client's tags as small chips, read-only: a preset tag by its label in its own colour, a
/// tag of the user's own as typed in the primary colour. Nothing for no tags.
class ClientTagsDisplay : public QWidget {
    Q_OBJECT
public:
    ClientTagsDisplay(
        const AppLocalizations &l10n, const QStringList &tags, QWidget *parent = nullptr);
};
