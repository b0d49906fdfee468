#pragma once

#include <QHostAddress>

namespace Common::Communication {

// How one module command ended.
struct UdpFinishKind
{
    enum : int {
        NoReply = 1,          // no reply within the timeout
        SendFailed = 2,       // the datagram was not written
        NoReplyExpected = 3,  // written, nothing awaited
        ReplyReceived = 4,
    };
};

template <typename Response>
struct UdpCommandFinishStatus
{
    int finishKind = UdpFinishKind::NoReply;
    Response response;     // the parsed reply for ReplyReceived
    QHostAddress sender;   // the reply's sender for ReplyReceived
};

} // namespace Common::Communication
