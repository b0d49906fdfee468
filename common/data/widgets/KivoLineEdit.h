/*
 * A length-limited text field for the parameter forms that reports each text change through
 * sendInfo.
 */
#pragma once

#include "common/data/widgets/GetSetInterface.h"

#include <QLineEdit>

class KivoLineEdit : public QLineEdit, public GetSetInterface
{
public:
    explicit KivoLineEdit(int maxLength, QWidget* parent = nullptr);

    QVariant getValue() const override;
    void setValue(const QVariant& value) override;
};
