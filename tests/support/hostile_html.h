#pragma once

#include <QString>

namespace testsupport {

/// An e-mail body that tries everything a preview or editor must refuse: script elements (plain,
/// split, upper case, unterminated), event attributes, javascript:, vbscript:, data: and file:
/// links (some hidden behind character references and blanks), a local and a remote picture, a
/// form, a frame, an object and a style that fetches. Among them sit the links that must work:
/// an https link with the text "Safe https", an http link "Safe http" and a mailto link "Write us".
/// `localPicturePath` names a picture on disk that must not be read.
QString hostileHtml(const QString &localPicturePath);

/// The hostile body repeated until the text is at least `minimumSize` characters long, followed
/// by thousands of unclosed tags and an unterminated script.
QString hugeHostileHtml(qsizetype minimumSize);

} // namespace testsupport
