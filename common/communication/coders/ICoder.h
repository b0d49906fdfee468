/*
 * Joins decoding and encoding in one interface, so a single object can serve both directions.
 */
#pragma once

#include "common/communication/coders/IDecoder.h"
#include "common/communication/coders/IEncoder.h"

namespace Common::Communication::Encoding {

class ICoder : public IDecoder, public IEncoder
{
public:
    ~ICoder() override = default;
};

} // namespace Common::Communication::Encoding
