#include "support/mail_file.h"

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

const QString kMailReader = uR"(
import email, json, sys
from email import policy
with open(sys.argv[1], 'rb') as f:
    message = email.message_from_binary_file(f, policy=policy.default)
print(json.dumps({'subject': str(message['subject']), 'from': str(message['from']),
                  'reply_to': str(message['reply-to'] or ''), 'to': str(message['to']),
                  'cc': str(message['cc'] or ''),
                  'type': message.get_content_type(), 'html': message.get_content()}))
)"_s;

} // namespace

ProgramRun readMailFile(const QString &path)
{
    return runProgram(u"python3"_s, { u"-c"_s, kMailReader, path });
}

} // namespace testsupport
