#pragma once

#include "common/data/runcontext/IPdfTranslatorInfo.h"

namespace Ryn::Fg::RunContext {

// The rows of the run context's setup dialog.
class PdfTranslatorInfo : public Common::RunContext::IPdfTranslatorInfo
{
public:
    QVector<int> rowIds() const override;
    QStringList headers() const override;
    bool hasEditor(int id) const override;
    bool valueFromContext(int id) const override;
    quint64 rowKind(int id) const override;
    QString rowName(int id) const override;
};

} // namespace Ryn::Fg::RunContext
