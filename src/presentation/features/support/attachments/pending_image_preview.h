#pragma once

#include <QByteArray>

class QDialog;
class QWidget;

/// Shows a picture waiting to be sent in a rounded dialog over the window, fitted inside and
/// zoomable from half to four times; its close button or a click outside closes it.
QDialog *showPendingImagePreview(QWidget *context, const QByteArray &bytes);
