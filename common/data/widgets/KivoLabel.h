#pragma once

#include "common/data/widgets/GetSetInterface.h"

#include <QLabel>
#include <QStringList>

// A label showing one of several texts, chosen by an index broadcast by the
// form (such as the unit of the current unit system).
class KivoLabel : public QLabel, public GetSetInterface
{
public:
    explicit KivoLabel(const QStringList& texts, QWidget* parent = nullptr);

    void setTexts(const QStringList& texts);

    QVariant getValue() const override;
    void setValue(const QVariant& value) override;
    void applyInfo(int type, const QVariant& value) override;

private:
    QStringList m_texts;
};
