#pragma once

#include "common/communication/records/DevNetworkInterface.h"
#include "common/modules/FreeIpChecker.h"

#include <QDialog>
#include <QList>

#include <memory>

namespace Common {

namespace Ui {
class DialogWhyUnreachable;
}

namespace KivoModel {
class KivoAbstractItem;
}

// Explains why a found module cannot be reached as a table of the settings to
// change, proposes a free address from the PC's subnet, and gives the
// module's record with the new values.
class DialogWhyUnreachable : public QDialog
{
    Q_OBJECT

public:
    enum RowKey : int {
        IpAddressRow = 10,
        RemoteIpRow = 20,
        ProtocolRow = 30,
        DhcpRow = 40,
        NetmaskRow = 50,
    };

    explicit DialogWhyUnreachable(QWidget* parent = nullptr);
    // Proposes addresses with the given prober instead of the system's "ping".
    explicit DialogWhyUnreachable(Communication::IAddressProber& prober, QWidget* parent = nullptr);
    ~DialogWhyUnreachable() override;

    void showReasons(const QList<int>& reasons, const DevNetworkInterface& iface);
    DevNetworkInterface newInterface() const;

    QList<int> rowKeys() const { return m_keys; }
    // "first - last" usable address of the PC's subnet.
    static QString usableRangeText(quint32 hostIp, quint32 hostNetmask);

public slots:
    void onIpCheckerFinished(bool success, quint32 ip);

private:
    void setUp();
    void addParameterRow(int key, const QString& name, const QString& current,
                         const QString& allowed, const QString& newText);
    void addDhcpRow(bool dhcp);
    void addIpAddressRow(const DevNetworkInterface& iface);
    void addNetmaskRow(const DevNetworkInterface& iface);
    QString newValueText(int key) const;
    // "Apply and connect" only while every address entry shown holds an address.
    void updateApply();

    std::unique_ptr<Ui::DialogWhyUnreachable> m_ui;
    QList<int> m_keys;
    QList<KivoModel::KivoAbstractItem*> m_items;
    Communication::FreeIpChecker m_checker;
    DevNetworkInterface m_iface;
    KivoModel::KivoAbstractItem* m_ipItem = nullptr;
};

} // namespace Common
