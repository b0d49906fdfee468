#pragma once

#include <QByteArray>

// What a received stand line is, as far as replies go (replies carry no id).
namespace Ryn::Communication::Stand {

// A bare status line: "OK" or one of the stand's error replies.
bool isStatusLine(const QByteArray& line);
// A line the stand sends of its own while it streams: a result line or the
// end of a test.
bool isStreamedLine(const QByteArray& line);
// A line that may answer a read: neither of the above.
bool isDataReply(const QByteArray& line);

} // namespace Ryn::Communication::Stand
