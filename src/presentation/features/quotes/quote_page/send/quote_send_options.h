#pragma once

#include <QString>

#include <functional>

class AppLocalizations;
class QLabel;
class QRect;
class QScrollArea;
class QSize;
class QVBoxLayout;
class QWidget;

namespace ui {
class Checkbox;
class TextArea;
} // namespace ui

/// The pieces both dialogs that send a quote by e-mail are made of.

/// From this window width the options stand beside the preview.
inline constexpr int kQuoteSendWideFrom = 1100;

/// Where the dialog stands over a window of `overlay`'s size.
QRect quoteSendSurface(const QSize &overlay);
QLabel *quoteSendHint(const QString &text);
/// A line of the panel in the body's style, wrapped to the panel's width.
QLabel *quoteSendPrompt(const QString &text);
QLabel *quoteSendHeading(const QString &text);
/// A check box's title, its explanation and the icon in front of it, if any.
struct QuoteSendOption {
    QString title;
    QString subtitle;
    QString icon;
};
/// A check box with its explanation under it, reporting each change.
ui::Checkbox *addQuoteSendOption(QVBoxLayout *column, const QuoteSendOption &option, bool checked,
    const std::function<void(bool)> &changed);
/// The options scrolling down, never sideways: their texts wrap.
QScrollArea *quoteSendScrolling(QWidget *content);
/// The personal message to the client, held to its length.
ui::TextArea *quoteMessageField(const AppLocalizations &l10n);
