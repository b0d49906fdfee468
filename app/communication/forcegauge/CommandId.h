#pragma once

namespace Ryn::Communication::Fg {

// The gauge's commands; the device engine's integer id is the enumerator's value.
enum CommandId : int {
    ReadDeviceInfo = 0,   // "SW9"
    Echo = 1,             // "SJ"
    EchoAnyReply = 2,     // "SJ", any reply counts
    StartSending = 3,     // "Se1"
    StopSending = 4,      // "Se0"
    QueryInterval = 5,    // "St?"
    SdReadFile = 6,       // "SV:" and a file name
    SdFileList = 7,       // "SV?"
};

} // namespace Ryn::Communication::Fg
