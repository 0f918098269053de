#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class AppLocalizations;
class CardFields;
class CardPreview;
class QBoxLayout;

namespace ui {
class Checkbox;
}

/// Where a recording screen takes a card: the card fields beside a picture of the card that
/// follows the typing (above them when narrow), the scanner, and whether to keep the card. It
/// checks and sends nothing: its owner reads the fields and charges the card.
class CardEntrySection : public QWidget {
    Q_OBJECT
public:
    /// `gatewayName` names who keeps a saved card, when the owner knows it.
    CardEntrySection(const AppLocalizations &l10n, std::optional<QString> gatewayName,
        QWidget *parent = nullptr);

    [[nodiscard]] CardFields &fields() const { return *_fields; }
    [[nodiscard]] bool saveCard() const;
    void setSaveCard(bool save);

    /// As narrow as the picture above the fields needs: side by side is only where there is
    /// room for it, so it never makes its place scroll sideways.
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void saveCardChanged(bool save);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildHeader(const AppLocalizations &l10n, const std::optional<QString> &gatewayName);
    void scan();
    void placePreview();

    CardFields *_fields;
    CardPreview *_preview;
    ui::Checkbox *_save;
    QBoxLayout *_body;
    QWidget *_column;
    std::optional<bool> _sideBySide;
};
