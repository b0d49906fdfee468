/*
 * Turns reason codes into table rows with a current, an allowed and a new value, and turns the new
 * values back into a module record. showReasons adds the rows and starts the search for a free
 * address, whose answer reaches onIpCheckerFinished and may fill the IP entry. Item changes in the
 * table run updateApply, which enables or disables the apply button. newInterface reads the same
 * rows, so it has something to apply once showReasons has run.
 */
#include "common/modules/dialogs/DialogWhyUnreachable.h"

#include "common/data/settings/KivoIPLineItem.h"
#include "common/data/settings/KivoLineItem.h"
#include "common/data/settings/KivoListItem.h"
#include "common/data/settings/NKivoModelView.h"
#include "common/modules/UnreachableReasons.h"
#include "ui_DialogWhyUnreachable.h"

#include <QHostAddress>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace Common {

namespace {

using Communication::UnreachableReason;

// Position of "Dynamic" in the list that addParameterRow builds for the DHCP row; the two must
// change together.
constexpr int kDynamicIndex = 1;

QString dotted(const QHostAddress& address)
{
    // Going through the 32-bit form shows an IPv4-mapped IPv6 address as plain IPv4, and a null
    // address as 0.0.0.0.
    return QHostAddress(address.toIPv4Address()).toString();
}

// Four decimal numbers of 0 to 255, nothing else.
std::optional<quint32> ipv4Of(const QString& text)
{
    // QHostAddress alone would also accept short forms such as "10.1", so the text has to pass
    // this pattern before it is converted.
    static const QRegularExpression pattern(QStringLiteral(
        "^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    if (!pattern.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return QHostAddress(text.trimmed()).toIPv4Address();
}

bool isHostAddress(const QString& text)
{
    const std::optional<quint32> ip = ipv4Of(text);
    return ip && *ip != 0 && *ip != 0xFFFFFFFFu;
}

bool isContiguousMask(const QString& text)
{
    const std::optional<quint32> mask = ipv4Of(text);
    // Zero has to be caught here: its inverse is all ones, adding 1 wraps to 0, and the test below
    // would accept it.
    if (!mask || *mask == 0)
        return false;
    const quint32 hostBits = ~*mask;
    return (hostBits & (hostBits + 1)) == 0;
}

} // namespace

DialogWhyUnreachable::DialogWhyUnreachable(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DialogWhyUnreachable>())
{
    setUp();
}

DialogWhyUnreachable::DialogWhyUnreachable(Communication::IAddressProber& prober, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DialogWhyUnreachable>())
    , m_checker(prober)
{
    setUp();
}

DialogWhyUnreachable::~DialogWhyUnreachable() = default;

void DialogWhyUnreachable::setUp()
{
    // Must come first, because the connections below use the widgets it creates.
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->pbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->pbApply, &QPushButton::clicked, this, &QDialog::accept);
    connect(&m_checker, &Communication::FreeIpChecker::finished, this,
            &DialogWhyUnreachable::onIpCheckerFinished);
    connect(m_ui->parameters->model(), &QStandardItemModel::itemChanged, this,
            &DialogWhyUnreachable::updateApply);
}

QString DialogWhyUnreachable::usableRangeText(quint32 hostIp, quint32 hostNetmask)
{
    const quint32 network = hostIp & hostNetmask;
    // Network + 1 up to the broadcast address - 1.
    return QHostAddress(network + 1).toString() + QStringLiteral(" - ")
        + QHostAddress(network - hostNetmask - 2).toString();
}

void DialogWhyUnreachable::showReasons(const QList<int>& reasons, const DevNetworkInterface& iface)
{
    // Kept as the base that newInterface copies and changes.
    m_iface = iface;
    m_ipItem = nullptr;
    const QString dhcpText =
        tr("It looks like device IP address (obtained from DHCP server) is not reachable.\n\r\n\r"
           "You can either\n\r  Click CANCEL and correct DHCP server settings\n\ror\n\r"
           "  Switch to static IP by changing following settings:");

    for (int reason : reasons) {
        bool stop = false;
        switch (reason) {
        case Communication::NoDhcpAddress:
        case Communication::DhcpAddressOutsideSubnet:
            m_ui->label->setText(dhcpText);
            addDhcpRow(iface.dhcp());
            addIpAddressRow(iface);
            // Ends the loop, so codes 0 and 6 together show the DHCP and IP rows but no protocol
            // row.
            stop = true;
            break;
        case Communication::StaticAddressOutsideSubnet: addIpAddressRow(iface); break;
        // Does not stop the loop, so remote IP and protocol rows can still follow.
        case Communication::DhcpModuleCannotReachPc:
            m_ui->label->setText(dhcpText);
            addDhcpRow(iface.dhcp());
            addNetmaskRow(iface);
            addIpAddressRow(iface);
            break;
        case Communication::ModuleCannotReachPc:
            if (iface.netmask() != iface.hostNetmask())
                addNetmaskRow(iface);
            addIpAddressRow(iface);
            break;
        case Communication::WrongRemoteIp:
            addParameterRow(RemoteIpRow, tr("Remote IP"), dotted(iface.remoteIp()),
                            dotted(iface.hostIp()), dotted(iface.hostIp()));
            break;
        case Communication::WrongTransportProtocol:
            addParameterRow(ProtocolRow, tr("Protocol"),
                            iface.transportProtocol() == 1 ? QStringLiteral("UDP")
                                                           : QStringLiteral("TCP"),
                            QStringLiteral("TCP"), QString());
            break;
        default: break;
        }
        if (stop)
            break;
    }

    // Started after the rows exist, so that m_ipItem is already set when an address is reported.
    // Address and netmask must be set before start().
    m_checker.setAddress(iface.hostIp().toIPv4Address());
    m_checker.setNetmask(iface.hostNetmask().toIPv4Address());
    m_checker.start();
    // Gives the button its state for the values shown before any edit.
    updateApply();
}

// One parameter takes three item keys: key for the current value, key + 1 for the allowed and key
// + 2 for the new one, so IpAddressRow uses 10, 11 and 12. Row keys must therefore stay at least
// three apart. newText is used just for address entries; the list entries start at index 0, which
// is "TCP" or "Static".
void DialogWhyUnreachable::addParameterRow(int key, const QString& name, const QString& current,
                                           const QString& allowed, const QString& newText)
{
    KivoModel::NKivoModelView* view = m_ui->parameters;
    view->addTitle(name);
    auto* currentItem = new KivoModel::KivoLineItem(key, current);
    currentItem->setEnabled(false);
    view->addItem(tr("Current value"), currentItem);
    auto* allowedItem = new KivoModel::KivoLineItem(key + 1, allowed);
    allowedItem->setEnabled(false);
    view->addItem(tr("Allowed values"), allowedItem);

    KivoModel::KivoAbstractItem* newItem = nullptr;
    if (key == ProtocolRow)
        newItem = new KivoModel::KivoListItem(key + 2, QStringList{QStringLiteral("TCP")}, 0);
    else if (key == DhcpRow)
        newItem = new KivoModel::KivoListItem(key + 2, QStringList{tr("Static"), tr("Dynamic")}, 0);
    else
        newItem = new KivoModel::KivoIPLineItem(key + 2, newText, false);
    view->addItem(tr("New value"), newItem);

    if (key == IpAddressRow)
        m_ipItem = newItem;
    // Both lists grow together: the same index gives a row's key and its new-value item.
    m_keys.append(key);
    m_items.append(newItem);
}

void DialogWhyUnreachable::addDhcpRow(bool dhcp)
{
    addParameterRow(DhcpRow, tr("Static/Dynamic"), dhcp ? tr("Dynamic") : tr("Static"),
                    tr("Static/Dynamic"), QString());
}

void DialogWhyUnreachable::addIpAddressRow(const DevNetworkInterface& iface)
{
    addParameterRow(IpAddressRow, tr("IP Address"), dotted(iface.deviceIp()),
                    usableRangeText(iface.hostIp().toIPv4Address(),
                                    iface.hostNetmask().toIPv4Address()),
                    QString());
}

void DialogWhyUnreachable::addNetmaskRow(const DevNetworkInterface& iface)
{
    addParameterRow(NetmaskRow, tr("Netmask"), dotted(iface.netmask()),
                    dotted(iface.hostNetmask()), dotted(iface.hostNetmask()));
}

void DialogWhyUnreachable::onIpCheckerFinished(bool success, quint32 ip)
{
    // Never over what the user typed or is typing.
    if (!success || !m_ipItem || m_ui->parameters->isEditing()
        || m_ipItem->value().toString() != QString())
        return;
    // The cast relies on addParameterRow creating a KivoIPLineItem for IpAddressRow.
    static_cast<KivoModel::KivoIPLineItem*>(m_ipItem)->setAddress(ip);
}

QString DialogWhyUnreachable::newValueText(int key) const
{
    const int row = m_keys.indexOf(key);
    // A key without a row gives an empty string. For the DHCP row the callers convert the text to
    // a list index.
    return row < 0 ? QString() : m_items.at(row)->value().toString();
}

DevNetworkInterface DialogWhyUnreachable::newInterface() const
{
    // Starting from the copy keeps every setting that has no row as it was.
    DevNetworkInterface iface = m_iface;
    for (int row = 0; row < m_keys.size(); ++row) {
        const QVariant value = m_items.at(row)->value();
        const QHostAddress address(value.toString());
        switch (m_keys.at(row)) {
        case IpAddressRow: iface.setDeviceIp(address); break;
        case RemoteIpRow: iface.setRemoteIp(address); break;
        // 0 is TCP, the one choice that the protocol list offers.
        case ProtocolRow: iface.setTransportProtocol(0); break;
        case DhcpRow: iface.setDhcp(value.toInt() == kDynamicIndex); break;
        case NetmaskRow: iface.setNetmask(address); break;
        default: break;
        }
    }
    return iface;
}

void DialogWhyUnreachable::updateApply()
{
    // With "Dynamic" chosen the IP entry is not checked, so it may stay empty; remote IP and
    // netmask are still checked when their rows exist.
    const bool dynamic = m_keys.contains(DhcpRow) && newValueText(DhcpRow).toInt() == kDynamicIndex;
    bool valid = true;
    if (m_keys.contains(IpAddressRow) && !dynamic)
        valid = valid && isHostAddress(newValueText(IpAddressRow));
    if (m_keys.contains(RemoteIpRow))
        valid = valid && isHostAddress(newValueText(RemoteIpRow));
    if (m_keys.contains(NetmaskRow))
        valid = valid && isContiguousMask(newValueText(NetmaskRow));
    m_ui->pbApply->setEnabled(valid);
}

} // namespace Common

#include "moc_DialogWhyUnreachable.cpp"
