#pragma once

#include <QStringList>
#include <QVector>

namespace Common::RunContext {

// The rows of the setup dialog. A row kind holds 1 in bits 0-7, the editable
// flag in bits 8-15 and the editor kind in bits 32-63.
class IPdfTranslatorInfo
{
public:
    virtual ~IPdfTranslatorInfo() = default;
    virtual QVector<int> rowIds() const = 0;
    virtual QStringList headers() const = 0;
    virtual bool hasEditor(int id) const = 0;
    // The row shows the handler's text instead of its value.
    virtual bool valueFromContext(int id) const = 0;
    virtual quint64 rowKind(int id) const = 0;
    virtual QString rowName(int id) const = 0;
};

// A row kind from its parts.
constexpr quint64 rowKindOf(bool checkable, bool editable, unsigned editorKind)
{
    return (checkable ? 1u : 0u) | (quint64(editable ? 1u : 0u) << 8) | (quint64(editorKind) << 32);
}

} // namespace Common::RunContext
