#pragma once

#include <QTableView>

namespace Common::KivoModel {

// The view a form places for a KivoModelWrapper; it has no model of its own.
class KivoModelView : public QTableView
{
public:
    explicit KivoModelView(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace Common::KivoModel
