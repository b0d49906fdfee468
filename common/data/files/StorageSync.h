#pragma once

class QFileDevice;
class QString;

namespace Common {

// Hands the open file's written data to the storage device and waits until
// it has them. A device that reports a failed write only then (a network
// share, a removable disk) makes this false, with the cause in `reason`.
bool syncToStorage(QFileDevice& file, QString& reason);

} // namespace Common
