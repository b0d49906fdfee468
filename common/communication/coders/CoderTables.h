#pragma once

#include "common/communication/coders/SingleByteCoder.h"

namespace Common::Communication::Encoding {

// Code page 437 with the Polish letters in place of 17 of its characters.
SingleByteCoder::Table polishTable();

// The Cyrillic letters of code page 866; letters that look like Latin ones
// read as those Latin letters.
SingleByteCoder::Table cyrillicTable();

// The few non-ASCII characters the devices themselves use.
SingleByteCoder::Table deviceTable();

} // namespace Common::Communication::Encoding
