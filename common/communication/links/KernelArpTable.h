#pragma once

#include <QByteArray>

namespace Common::Communication {

// The kernel's ARP table as Linux shows it in /proc/net/arp, turned into the
// "address MAC" listing that the peer look-up reads from "arp -a":
//
//   IP address       HW type     Flags       HW address            Mask     Device
//   192.168.1.20     0x1         0x2         00:1a:2b:3c:4d:5e     *        eth0
//
// becomes "192.168.1.20 00:1a:2b:3c:4d:5e\n". Entries still being resolved
// (no completed flag) and rows that do not read are left out.
QByteArray arpListingFromKernelTable(const QByteArray& table);

} // namespace Common::Communication
