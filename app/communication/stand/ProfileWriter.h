#pragma once

#include "app/stand/programs/IAppModelUnion.h"

#include <QByteArray>
#include <QList>

namespace Ryn::Communication::Stand {

// The SetProfile fields and the SetStep field lists of the selected
// program's model, in the units the model names. `standFlag` (the stand's
// model holds no "H") picks the direction letters U/D over L/R.
class ProfileWriter
{
public:
    explicit ProfileWriter(bool standFlag) : m_standFlag(standFlag) {}

    void write(const Ryn::Stand::IAppModelUnion& models);

    const QList<QByteArray>& profileParameters() const { return m_profileParameters; }
    const QList<QList<QByteArray>>& stepParameters() const { return m_stepParameters; }

private:
    bool m_standFlag;
    QList<QByteArray> m_profileParameters;
    QList<QList<QByteArray>> m_stepParameters;
};

// The profile fields alone; empty for manual and unknown programs.
QList<QByteArray> profileParameterList(const Ryn::Stand::IAppModelUnion& models, bool standFlag);

// An id goes into the command line unescaped: it must not hold the
// argument separator, parentheses or line-breaking control characters.
bool isSendableProfileId(const QString& id);

} // namespace Ryn::Communication::Stand
