#pragma once

#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/shell/notices/IConnectionStateChangeHandler.h"
#include "common/shell/statusbar/IStatusBarPreparator.h"
#include "common/shell/statusbar/IStatusBarTextSetter.h"
#include "common/shell/translation/IRetranslatable.h"

#include <QString>
#include <QVector>

class QLabel;

namespace Common {

// The status bar's five labels: state word, model, serial number, link text
// and a free text. States and texts that arrive before prepare() are kept
// and shown once the labels exist.
class StatusBarHandler : public IRetranslatable,
                         public IConnectionStateChangeHandler,
                         public IStatusBarPreparator,
                         public IStatusBarTextSetter
{
public:
    enum LabelIndex { StateLabel = 0, ModelLabel, SerialLabel, LinkLabel, FreeTextLabel, LabelCount };

    void retranslate() override;
    void onConnectionStateChange(int state, const Communication::DeviceConnectionInfo& info) override;
    void prepare(QStatusBar* statusBar) override;
    void setText(const QString& text) override;

    // Null before prepare() and for an index outside 0 .. 4.
    QLabel* label(int index) const;

private:
    void writeLabels();

    QVector<QLabel*> m_labels;
    qint32 m_state = 2;
    Communication::DeviceConnectionInfo m_info;
    QString m_freeText;
};

} // namespace Common
