#pragma once

namespace Common::RunContext {

// Between a run context's value enumeration and the ids of the framework.
template <typename Enum>
struct ValueIntConverter
{
    static int toInt(Enum value) { return static_cast<int>(value); }
    static Enum fromInt(int id) { return static_cast<Enum>(id); }
};

} // namespace Common::RunContext
