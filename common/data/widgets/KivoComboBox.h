#pragma once

#include "common/data/widgets/GetSetInterface.h"

#include <QComboBox>
#include <QStringList>

// A choice whose entries show texts and stand for value strings (for example
// letter codes); the form stores and compares the value strings.
class KivoComboBox : public QComboBox, public GetSetInterface
{
public:
    // An empty values list makes the texts the values.
    KivoComboBox(const QStringList& texts, const QStringList& values, QWidget* parent = nullptr);

    // Invalid with no current entry or one without a value string.
    QVariant getValue() const override;
    // Selects the first entry with that value string, none when no entry has it.
    void setValue(const QVariant& value) override;

private:
    QStringList m_texts;
    QStringList m_values;
};
