#pragma once

#include "l10n/app_localizations.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

class QHBoxLayout;
class QPlainTextEdit;
class QStackedWidget;
class VoiceDictationButton;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
class CircularProgress;
} // namespace ui

/// The support chat's input bar: the images waiting to be sent, the attach button, the message
/// field (Enter sends, Shift+Enter breaks the line, at most 2000 characters) and the send slot,
/// which offers dictation while there is nothing to send. The text lives in the field, which the
/// chat tab keeps across its rebuilds; everything else is given by `setInputs`.
class SupportChatComposer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 2000;

    struct Inputs {
        bool isSending = false;
        bool enabled = true;
        QString hintText;
        /// Each image as its upload described it; its `url` is shown.
        QList<nlohmann::ordered_json> pendingImages;
        bool isUploading = false;
        /// None: no attaching (three images wait already).
        std::function<void()> onPickImages;
    };

    SupportChatComposer(
        state::Scope &scope, const AppLocalizations &l10n, QWidget *parent = nullptr);

    void setInputs(Inputs inputs);
    [[nodiscard]] QPlainTextEdit *field() const { return _field; }

signals:
    void sendRequested();
    void removeImageRequested(int position);
    /// An image pasted into the field, to be uploaded as one picked.
    void imagePasted(const QImage &image);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool maySend() const;
    void refreshSendSlot();
    void rebuildPendingRow();
    void keepWithinLength();
    void fitHeight();

    const AppLocalizations _l10n;
    Inputs _inputs;
    QWidget *_pendingRow;
    ui::IconButton *_attach;
    QPlainTextEdit *_field;
    QWidget *_fieldFrame = nullptr;
    QStackedWidget *_sendSlot;
    VoiceDictationButton *_dictation;
    ui::IconButton *_send;
    ui::CircularProgress *_sending;
};
