#pragma once

#include "l10n/app_localizations.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class SegmentedButton;
}

/// Whether a record is billed to the client or to the client's business account, as a switch
/// of two segments under a "Bill To:" heading. The owner keeps the value and hands it back with
/// `setArgs` after `onChanged`.
class BillToSelectorField : public QWidget {
    Q_OBJECT
public:
    struct Args {
        /// "client" or "account".
        QString billToType;
        std::function<void(const QString &)> onChanged;
        std::optional<QString> clientName;
        std::optional<QString> accountName;
        bool visible = true;
        bool inCard = false;
    };

    BillToSelectorField(const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    void setArgs(Args args);
    [[nodiscard]] ui::SegmentedButton *segments() const { return _segments; }

    static constexpr int kAccountSegment = 0;
    static constexpr int kClientSegment = 1;

private:
    void build();

    AppLocalizations _l10n;
    Args _args;
    QWidget *_content = nullptr;
    ui::SegmentedButton *_segments = nullptr;
    bool _hiddenByArgs = false;
};
