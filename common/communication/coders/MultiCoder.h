#pragma once

#include "common/communication/coders/ICoder.h"
#include "common/communication/coders/QtBasedCoder.h"
#include "common/communication/coders/SingleByteCoder.h"

#include <map>

namespace Common::Communication::Encoding {

// The system's five coders under fixed ids; decodes and encodes with the
// selected one. An id without a coder decodes and encodes to nothing.
class MultiCoder : public ICoder
{
public:
    enum CoderId {
        Utf8 = 0,
        Polish = 1,
        Cyrillic = 2,
        Device = 3,
        Cp1250 = 4,
    };

    MultiCoder();
    MultiCoder(const MultiCoder&) = delete;
    MultiCoder& operator=(const MultiCoder&) = delete;

    QString decode(const QByteArray& bytes) override;
    QByteArray encode(const QString& text) override;
    CanEncodeResult canEncode(const QString& text) override;

    // Stored as given; an unknown id selects no coder.
    void setCurrentCoder(int id) { m_currentId = id; }
    int currentCoder() const { return m_currentId; }

private:
    ICoder* current() const;

    QtBasedCoder m_utf8;
    SingleByteCoder m_polish;
    SingleByteCoder m_cyrillic;
    SingleByteCoder m_device;
    QtBasedCoder m_cp1250;
    std::map<int, ICoder*> m_coders;
    int m_currentId = Cyrillic;
};

} // namespace Common::Communication::Encoding
